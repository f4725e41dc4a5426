"""Every sound of the catalogue, synthesised with numpy and encoded with oggenc.

Effects are mono with a peak of -3 dBFS. Loops (the music and the ambiences) are built circularly:
whatever rings past the loop's end is folded back onto its start, and noise is shaped in the
frequency domain over the whole loop, so the last sample joins the first without a click.
"""

import math
import random
import os
import subprocess
import tempfile
import wave

import numpy as np

from .core import out_path

SR = 44100
TAU = 2 * np.pi


def ns(dur):
    return int(round(dur * SR))


def t_axis(dur):
    return np.arange(ns(dur)) / SR


def noise(n, rng):
    return rng.standard_normal(n)


def band(x, lo, hi, soft=0.25):
    """Band-pass by FFT with soft skirts (circular: keeps loops seamless)."""
    spec = np.fft.rfft(x)
    fr = np.fft.rfftfreq(len(x), 1 / SR)
    w = np.ones_like(fr)
    if lo > 0:
        w *= 1 / (1 + np.exp(np.minimum(60, -(fr - lo) / (lo * soft + 1))))
    if hi < SR / 2:
        w *= 1 / (1 + np.exp(np.minimum(60, (fr - hi) / (hi * soft + 1))))
    return np.fft.irfft(spec * w, len(x))


def lowpass_sweep(x, f_start, f_end):
    """One-pole low-pass whose corner glides (for rushes and whooshes)."""
    n = len(x)
    fc = np.geomspace(f_start, f_end, n)
    a = np.exp(-TAU * fc / SR)
    y = np.empty(n)
    s = 0.0
    for i in range(n):
        s = a[i] * s + (1 - a[i]) * x[i]
        y[i] = s
    return y


def env_ad(n, attack, decay_pow=1.0):
    t = np.linspace(0, 1, n, endpoint=False)
    a = max(1, int(attack * SR))
    e = (1 - t) ** decay_pow
    e[:a] *= np.linspace(0, 1, a)
    return e


def expdec(n, tau):
    return np.exp(-np.arange(n) / SR / tau)


def fade_edges(x, ms=4):
    k = int(SR * ms / 1000)
    x = x.copy()
    if k and len(x) > 2 * k:
        x[:k] *= np.linspace(0, 1, k)
        x[-k:] *= np.linspace(1, 0, k)
    return x


def tone(freq, dur, harm=(1.0,), phase0=0.0):
    """Additive tone; freq may be an array (pitch contour)."""
    n = ns(dur)
    f = np.broadcast_to(np.asarray(freq, float), (n,)) if np.ndim(freq) == 0 else np.asarray(freq)
    ph = np.cumsum(f) / SR * TAU + phase0
    out = np.zeros(n)
    for k, a in enumerate(harm, 1):
        mask = (f * k) < SR / 2.2
        out += a * np.sin(k * ph) * mask
    return out


def voice(f0, formants, dur, rng, breath=0.1, jitter=0.0, roughness=0.0, rough_rate=30.0):
    """A small voice: harmonics of f0 (array) shaped by a formant envelope, plus breath noise."""
    n = len(f0)
    if jitter:
        wob = band(noise(n, rng), 1, 40) * jitter
        f0 = f0 * (1 + wob / (np.std(wob) + 1e-9) * jitter)
    ph = np.cumsum(f0) / SR * TAU
    out = np.zeros(n)
    kmax = int(SR / 2.2 / max(60.0, float(np.min(f0))))
    for k in range(1, min(kmax, 40) + 1):
        fk = f0 * k
        amp = np.zeros(n)
        for fc, bw, g in formants:
            amp += g * np.exp(-0.5 * ((fk - fc) / bw) ** 2)
        amp += 0.04 / k
        amp *= fk < SR / 2.2
        out += amp * np.sin(k * ph) / math.sqrt(k)
    if breath:
        nz = noise(n, rng)
        b = np.zeros(n)
        for fc, bw, g in formants:
            b += band(nz, max(50, fc - bw * 1.5), fc + bw * 1.5) * g
        out += breath * b / (np.std(b) + 1e-9) * np.std(out)
    if roughness:
        out *= 1 - roughness * (0.5 + 0.5 * np.sin(TAU * rough_rate * np.arange(n) / SR
                                                     + rng.uniform(0, 6)))
    return out


def normalise(x, peak=0.708):
    m = np.max(np.abs(x)) or 1.0
    return x * (peak / m)


def write_ogg(name, x, stereo=False, quality=4, peak=0.708):
    """x: mono array or (n, 2). Peak-normalised, 16-bit, encoded with a fixed stream serial so the
    output is byte-identical on every build."""
    x = np.asarray(x, float)
    if stereo and x.ndim == 1:
        x = np.stack([x, x], axis=1)
    x = normalise(x, peak)
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    path = out_path(f"sounds/{name}.ogg")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "s.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(2 if stereo else 1)
            w.setsampwidth(2)
            w.setframerate(SR)
            w.writeframes(pcm.tobytes())
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", "1234",
                        "-o", path, wav], check=True)
    return path


# ---------------------------------------------------------------- effects


def s_explode(rng):
    dur = 1.0
    n = ns(dur)
    t = t_axis(dur)
    boom = np.sin(TAU * np.cumsum(45 + 90 * np.exp(-t / 0.08)) / SR) * expdec(n, 0.35)
    body = lowpass_sweep(noise(n, rng), 2500, 200) * expdec(n, 0.25) * 3
    crack = band(noise(n, rng), 800, 6000) * expdec(n, 0.03)
    debris = np.zeros(n)
    for _ in range(26):
        at = int(rng.uniform(0.12, 0.85) * SR)
        ln = int(rng.uniform(0.01, 0.04) * SR)
        seg = band(noise(ln, rng), 1500, 5000) * expdec(ln, 0.008) * rng.uniform(0.1, 0.35)
        debris[at:at + ln] += seg[: n - at]
    x = 1.0 * boom + 0.8 * body + 0.35 * crack + debris * (1 - t)
    x = np.tanh(x / (np.max(np.abs(x)) + 1e-9) * 1.6)
    # keep the boom round: the saturation must not turn into hiss
    return fade_edges(band(x, 25, 6500), 3)


def s_fall(rng):
    dur = 0.8
    n = ns(dur)
    t = t_axis(dur)
    rush = lowpass_sweep(noise(n, rng), 400, 1800)
    e = np.sin(np.pi * np.clip(t / dur, 0, 1)) ** 0.8
    rumble = band(noise(n, rng), 40, 180) * 0.8
    return fade_edges((rush * 2 + rumble) * e, 10)


def s_dragrock(rng):
    dur = 0.4
    n = ns(dur)
    t = t_axis(dur)
    grit = band(noise(n, rng), 200, 2500)
    grain = 0.55 + 0.45 * np.sign(np.sin(TAU * 38 * t + 2 * np.sin(TAU * 7 * t)))
    rumble = band(noise(n, rng), 30, 160) * 2
    e = np.minimum(1, t / 0.03) * np.minimum(1, (dur - t) / 0.08)
    return fade_edges((grit * grain + rumble) * e, 4)


def s_glassbreak(rng):
    dur = 0.5
    n = ns(dur)
    x = band(noise(n, rng), 3000, 9000) * expdec(n, 0.04) * 0.5
    for _ in range(24):
        at = int(rng.uniform(0, 0.18) * SR)
        f = rng.uniform(2200, 7500)
        ln = n - at
        x[at:] += np.sin(TAU * f * np.arange(ln) / SR) * expdec(ln, rng.uniform(0.03, 0.12)) * \
            rng.uniform(0.2, 0.6)
    return fade_edges(x, 2)


def s_sand(rng):
    dur = 0.22
    n = ns(dur)
    x = band(noise(n, rng), 500, 3500)
    grains = (rng.random(n) < 0.02) * rng.uniform(0.5, 1.5, n)
    x = x * 0.6 + band(grains, 800, 5000) * 4
    t = t_axis(dur)
    return fade_edges(x * np.minimum(1, t / 0.01) * np.exp(-t / 0.07), 3)


def _thump(freq, dur, tau):
    n = ns(dur)
    t = t_axis(dur)
    return np.sin(TAU * np.cumsum(freq * (1 + 1.5 * np.exp(-t / 0.01))) / SR) * expdec(n, tau)


def s_lever(rng):
    dur = 0.42
    n = ns(dur)
    x = np.zeros(n)
    for k, at in enumerate((0.0, 0.06, 0.11, 0.15)):
        i = int(at * SR)
        ln = int(0.03 * SR)
        c = band(noise(ln, rng), 1500, 6000) * expdec(ln, 0.004) * 0.5
        x[i:i + ln] += c
    i = int(0.2 * SR)
    th = _thump(110, (n - i + 0.5) / SR, 0.06)[: n - i] + band(noise(n - i, rng), 200, 1500) * expdec(n - i, 0.02)
    x[i:] += th * 1.2
    return fade_edges(x, 2)


def s_lavasplash(rng):
    dur = 0.6
    n = ns(dur)
    t = t_axis(dur)
    plop = np.sin(TAU * np.cumsum(140 + 380 * np.exp(-t / 0.04)) / SR) * expdec(n, 0.09)
    sizzle = band(noise(n, rng), 3000, 11000) * np.minimum(1, t / 0.08) * np.exp(-t / 0.22) * 0.5
    bub = np.zeros(n)
    for _ in range(6):
        at = int(rng.uniform(0.1, 0.45) * SR)
        ln = int(0.05 * SR)
        tt = np.arange(ln) / SR
        bub[at:at + ln] += np.sin(TAU * np.cumsum(300 + 1500 * tt) / SR)[: n - at] * \
            expdec(ln, 0.012)[: n - at] * 0.3
    return fade_edges(plop + sizzle + bub, 3)


def s_lavazap(rng):
    dur = 0.38
    n = ns(dur)
    t = t_axis(dur)
    f = 300 * np.exp(t / dur * math.log(5))
    zap = np.sign(np.sin(TAU * np.cumsum(f) / SR)) * 0.25 + np.sin(TAU * np.cumsum(f * 2) / SR) * 0.3
    hiss = band(noise(n, rng), 2500, 10000) * 0.5
    return fade_edges((band(zap, 100, 5000) + hiss) * np.exp(-t / 0.12) * np.minimum(1, t / 0.005), 3)


def s_lavaempty(rng):
    dur = 1.1
    n = ns(dur)
    t = t_axis(dur)
    gurgle = band(noise(n, rng), 60, 500) * (0.6 + 0.4 * np.sin(TAU * 9 * t)) * np.exp(-t / 0.5)
    x = gurgle * 0.8
    for k, (at, semi) in enumerate(((0.25, 0), (0.37, 4), (0.49, 7), (0.61, 12))):
        i = int(at * SR)
        f = 523.25 * 2 ** (semi / 12)
        ln = n - i
        x[i:] += tone(f, ln / SR, (1, 0.3, 0.15)) * expdec(ln, 0.35) * 0.5
    return fade_edges(x, 4)


def _tick(freq, rng, dur=0.09):
    n = ns(dur)
    x = tone(freq, dur, (1, 0.4, 0.2)) * expdec(n, 0.012)
    x += band(noise(n, rng), 2000, 8000) * expdec(n, 0.002) * 0.5
    return fade_edges(x, 1)


def s_whoosh(rng):
    dur = 0.42
    n = ns(dur)
    t = t_axis(dur)
    x = lowpass_sweep(noise(n, rng), 300, 4000)
    x = x - lowpass_sweep(x, 150, 600)
    e = np.sin(np.pi * t / dur) ** 2
    return fade_edges(x * e, 5)


def s_locked(rng):
    dur = 0.3
    t = t_axis(dur)
    buzz = band(np.sign(np.sin(TAU * 95 * t)), 60, 900) * np.exp(-t / 0.12) * 0.6
    return fade_edges(_thump(80, dur, 0.07) + buzz, 3)


def s_click(rng):
    dur = 0.05
    n = ns(dur)
    x = tone(1800, dur, (1, 0.3)) * expdec(n, 0.006) + band(noise(n, rng), 1000, 6000) * \
        expdec(n, 0.002) * 0.6
    return fade_edges(x, 1)


def s_score_tick(rng):
    dur = 0.07
    n = ns(dur)
    x = tone(2600, dur, (1, 0.25)) * expdec(n, 0.008)
    x[:8] *= np.linspace(0, 1, 8)
    x *= np.linspace(1, 0, n) ** 0.5
    return x


def s_victory(rng):
    notes = [(0.0, 72, 0.16), (0.15, 76, 0.16), (0.3, 79, 0.16), (0.45, 84, 0.5), (0.85, 81, 0.16),
             (1.0, 84, 0.16), (1.15, 88, 1.0)]
    dur = 2.4
    n = ns(dur)
    x = np.zeros(n)
    for at, midi, ln in notes:
        i = int(at * SR)
        f = 440 * 2 ** ((midi - 69) / 12)
        m = n - i
        x[i:] += tone(f, m / SR, (1, 0.5, 0.25, 0.12)) * expdec(m, ln * 0.8 + 0.1) * 0.5
        x[i:] += tone(f * 2, m / SR, (1,)) * expdec(m, 0.08) * 0.15
    for midi in (60, 64, 67):
        i = int(1.15 * SR)
        m = n - i
        x[i:] += tone(440 * 2 ** ((midi - 69) / 12), m / SR, (1, 0.3)) * expdec(m, 0.6) * 0.25
    return fade_edges(x, 5)


# ---------------------------------------------------------------- the dog's voice

WOOF = [(900, 300, 1.0), (1900, 400, 0.6), (3000, 500, 0.2)]


def _contour(n, pts):
    xs = np.linspace(0, 1, len(pts))
    return np.interp(np.linspace(0, 1, n), xs, pts)


def _seq(parts, gap_rng, rng, total=None):
    out = []
    for p in parts:
        out.append(p)
        out.append(np.zeros(int(gap_rng(rng) * SR)))
    x = np.concatenate(out[:-1])
    return x


def bark(rng, f0=620, count=1, length=0.16, brightness=1.0):
    parts = []
    for k in range(count):
        ln = length * rng.uniform(0.85, 1.15)
        n = ns(ln)
        f = f0 * rng.uniform(0.92, 1.08) * _contour(n, [0.75, 1.15, 1.0, 0.7])
        fm = [(fc * brightness, bw, g) for fc, bw, g in WOOF]
        v = voice(f, fm, ln, rng, breath=0.35, jitter=0.03)
        e = np.minimum(1, np.arange(n) / (0.008 * SR)) * np.exp(-np.arange(n) / SR / (ln * 0.45))
        parts.append(v * e)
    return fade_edges(_seq(parts, lambda r: r.uniform(0.09, 0.16), rng), 3)


def growl(rng, f0=150, dur=0.9, rate=32):
    n = ns(dur)
    f = f0 * _contour(n, [0.9, 1.05, 1.0, 1.1, 0.95])
    v = voice(f, [(500, 200, 1.0), (1300, 300, 0.4)], dur, rng, breath=0.3, jitter=0.08,
              roughness=0.7, rough_rate=rate)
    t = np.arange(n) / SR
    e = np.minimum(1, t / 0.08) * np.minimum(1, (dur - t) / 0.15) * (0.8 + 0.2 * np.sin(TAU * 3 * t))
    return fade_edges(v * e, 5)


def pant(rng, rate=4.5, dur=1.0, centre=1800):
    n = ns(dur)
    t = np.arange(n) / SR
    nz = band(noise(n, rng), centre * 0.5, centre * 1.8)
    voiced = voice(np.full(n, 280.0), [(centre * 0.7, 400, 0.3)], dur, rng, breath=0) * 0.15
    phase = (t * rate) % 1.0
    e = np.where(phase < 0.45, np.sin(np.pi * phase / 0.45), 0.6 * np.sin(np.pi * (phase - 0.45) / 0.55))
    e = np.abs(e) ** 1.5
    return fade_edges((nz + voiced) * e * np.minimum(1, (dur - t) / 0.05), 5)


def yip(rng, count=3, f0=1000):
    parts = []
    for k in range(count):
        ln = rng.uniform(0.07, 0.12)
        n = ns(ln)
        f = f0 * rng.uniform(0.9, 1.15) * _contour(n, [0.8, 1.3, 1.1])
        v = voice(f, [(1500, 500, 1.0), (2800, 600, 0.5)], ln, rng, breath=0.2)
        parts.append(v * np.sin(np.pi * np.arange(n) / n) ** 0.6)
    return fade_edges(_seq(parts, lambda r: r.uniform(0.05, 0.12), rng), 3)


def whine(rng, f0=800, dur=1.0, shape=(1.0, 1.15, 0.9, 0.7)):
    n = ns(dur)
    t = np.arange(n) / SR
    f = f0 * _contour(n, list(shape)) * (1 + 0.025 * np.sin(TAU * 6 * t))
    v = voice(f, [(1100, 350, 1.0), (2400, 500, 0.35)], dur, rng, breath=0.25, jitter=0.02)
    e = np.minimum(1, t / 0.1) * np.minimum(1, (dur - t) / 0.25)
    return fade_edges(v * e, 5)


def room(x, min_len=0.0, tail=0.18):
    """A small room around the voice: a few early echoes and a short tail, so barks do not end dry."""
    n = max(len(x) + ns(tail), ns(min_len))
    y = np.zeros(n)
    y[: len(x)] += x
    for dl, g in ((0.021, 0.3), (0.034, 0.22), (0.049, 0.16), (0.067, 0.11), (0.09, 0.07),
                  (0.12, 0.04)):
        i = ns(dl)
        y[i:i + len(x)] += band(x, 200, 5000)[: n - i] * g
    return fade_edges(y, 8)


def dog_sounds(rng):
    out = {}
    barks = [(620, 1, 0.17, 1.0), (700, 2, 0.14, 1.05), (560, 1, 0.22, 0.9), (760, 3, 0.12, 1.1),
             (650, 2, 0.18, 1.0), (820, 1, 0.13, 1.15), (590, 3, 0.15, 0.95), (680, 1, 0.26, 1.0),
             (730, 2, 0.2, 1.08)]
    for k, (f0, c, ln, br) in enumerate(barks, 1):
        out[f"kivo_bark{k:02d}"] = room(bark(rng, f0, c, ln, br), 0.34)
    for k, (f0, dur, rate) in enumerate(((150, 0.8, 30), (175, 1.1, 38), (135, 0.6, 26),
                                         (195, 1.0, 44)), 1):
        out[f"kivo_growl{k:02d}"] = growl(rng, f0, dur, rate)
    for k, (rate, dur, c) in enumerate(((4.5, 1.0, 1800), (5.5, 0.8, 2100), (3.8, 1.4, 1600),
                                        (6.0, 0.7, 2300), (4.8, 1.2, 1900), (4.2, 1.5, 1700)), 1):
        out[f"kivo_pant{k:02d}"] = pant(rng, rate, dur, c)
    for k, (c, f0) in enumerate(((3, 1000), (3, 1200), (4, 900)), 1):
        out[f"kivo_play{k:02d}"] = room(yip(rng, c, f0), 0.45)
    whines = [(800, 1.0, (1.0, 1.15, 0.9, 0.7)), (950, 0.8, (1.0, 0.8)), (700, 1.3, (0.9, 1.1, 1.0, 0.75)),
              (1050, 0.7, (1.1, 1.2, 0.85)), (850, 1.5, (1.0, 1.05, 0.95, 1.0, 0.7)),
              (760, 0.9, (1.2, 0.9, 0.8)), (900, 1.1, (0.95, 1.2, 1.1, 0.8)),
              (680, 1.2, (1.0, 0.9, 1.05, 0.7)), (1000, 0.6, (1.15, 0.8))]
    for k, (f0, dur, shape) in enumerate(whines, 1):
        out[f"kivo_whine{k:02d}"] = whine(rng, f0, dur, shape)
    return out


# ---------------------------------------------------------------- loops


def circular_add(buf, at, x):
    """Adds x into buf from sample at, wrapping past the end to the start."""
    n = len(buf)
    i = at % n
    while len(x):
        k = min(len(x), n - i)
        buf[i:i + k] += x[:k]
        x = x[k:]
        i = 0


def midi_f(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def pluck(freq, dur, bright=0.5, tau=0.4):
    n = ns(dur)
    h = [1, bright, bright ** 2 * 0.8, bright ** 3 * 0.6, bright ** 4 * 0.4]
    return tone(freq, dur, h) * expdec(n, tau) * np.minimum(1, np.arange(n) / 80)


def pad(freq, dur):
    n = ns(dur)
    t = np.arange(n) / SR
    x = tone(freq, dur, (1, 0.3, 0.12)) + tone(freq * 1.003, dur, (0.6, 0.2))
    e = np.minimum(1, t / 0.3) * np.minimum(1, (dur - t) / 0.4).clip(0)
    return x * e


def bubble_blip(f, rng):
    dur = 0.09
    n = ns(dur)
    t = np.arange(n) / SR
    return np.sin(TAU * np.cumsum(f * (1 + 3 * t / dur)) / SR) * np.sin(np.pi * t / dur) ** 2


class StereoLoop:
    """A loop of whole 4/4 bars; notes placed by beat wrap round its end."""

    def __init__(self, bpm, bars):
        self.beat = 60 / bpm
        n = int(bars * 4 * self.beat * SR)
        self.left = np.zeros(n)
        self.right = np.zeros(n)

    def put(self, at_beats, x, pan=0.0):
        # every note ends on a short release: a note cut off mid-swing would click
        x = x.copy()
        rel = min(len(x) // 2, ns(0.012))
        x[-rel:] *= np.linspace(1, 0, rel)
        att = min(len(x) // 2, ns(0.0015))
        x[:att] *= np.linspace(0, 1, att)
        at = int(at_beats * self.beat * SR)
        circular_add(self.left, at, x * (1 - max(0, pan)))
        circular_add(self.right, at, x * (1 + min(0, pan)))

    def stereo(self):
        return np.stack([self.left, self.right], axis=1)


SCALE_C = [m + 12 * o for o in range(4, 8) for m in (0, 2, 4, 5, 7, 9, 11)]


def phrase(seed, prog, motif, lo, hi, bars=8):
    """An eight-bar melody (16 steps a bar, None = hold): the two-bar motif, then bars that put
    chord tones on the beats and scale steps between, ending on the tonic."""
    rnd = random.Random(seed)
    rhythms = [[0, 2, 3, 4, 6, 8, 10, 12, 14], [0, 3, 4, 6, 8, 11, 12], [0, 2, 4, 6, 8, 12],
               [0, 4, 6, 8, 10, 12, 14]]
    out = [motif[:16], motif[16:32]]
    prev = [m for m in motif if m is not None][-1]
    for b in range(2, bars):
        root, chord = prog[b % 4]
        tones = [root + iv + 12 * o for iv in chord for o in range(-1, 3)
                 if lo <= root + iv + 12 * o <= hi]
        scale = [m for m in SCALE_C if lo <= m <= hi]
        last = b == bars - 1
        pat = [0, 4, 8] if last else rhythms[rnd.randrange(len(rhythms))]
        steps = [None] * 16
        for k in pat:
            pool = tones if k % 4 == 0 else scale
            aim = prev + rnd.choice((-4, -2, -1, 1, 2, 4))
            note = min(pool, key=lambda m: (abs(m - aim), m))
            if last and k == 8:
                note = min((m for m in scale if m % 12 == 0), key=lambda m: abs(m - prev))
            steps[k] = note
            prev = note
        out.append(steps)
    return out


def music_theme(rng):
    bars = 32
    song = StereoLoop(120, bars)
    beat, put = song.beat, song.put
    prog = [(60, [0, 4, 7]), (57, [0, 3, 7]), (53, [0, 4, 7]), (55, [0, 4, 7])]  # C Am F G
    melA = [76, None, 79, 76, 74, 72, 74, None, 72, None, 76, 72, 69, None, 72, None,
            69, None, 72, 77, 76, 74, 72, None, 74, None, 71, 72, 74, None, None, None]
    melB = [79, 81, 79, 76, 79, None, 84, None, 81, 79, 76, None, 72, None, 76, None,
            77, 76, 74, 72, 74, None, 77, None, 76, 74, 72, 74, 71, None, 74, None]

    phraseA = phrase(11, prog, melA, 67, 84)
    phraseB = phrase(12, prog, melB, 69, 88)
    for bar in range(bars):
        root, chord = prog[bar % 4]
        b0 = bar * 4
        section = "intro" if bar < 4 else "A" if bar < 12 else "B" if bar < 20 else "A" if bar < 28 \
            else "outro"
        # bass on the beats
        for k in range(4):
            note = root - 12 + (7 if k == 2 else 0)
            put(b0 + k, pluck(midi_f(note), beat * 0.95, 0.4, 0.25) * 0.5)
        # off-beat chord plucks
        for k in range(4):
            for iv in chord:
                put(b0 + k + 0.5, pluck(midi_f(root + iv + 12), beat * 0.5, 0.5, 0.12) * 0.12,
                    pan=-0.3)
        # drums
        for k in range(4):
            kick = np.sin(TAU * np.cumsum(50 + 100 * np.exp(-np.arange(int(0.2 * SR)) / SR / 0.03))
                          / SR) * expdec(int(0.2 * SR), 0.08)
            if k in (0, 2):
                put(b0 + k, kick * 0.6)
            if k in (1, 3) and section != "intro":
                sn = band(noise(int(0.15 * SR), rng), 1500, 8000) * expdec(int(0.15 * SR), 0.05)
                put(b0 + k, sn * 0.25, pan=0.1)
            hat = band(noise(int(0.05 * SR), rng), 6000, 14000) * expdec(int(0.05 * SR), 0.012)
            put(b0 + k + 0.5, hat * 0.12, pan=0.3)
        # melody: eight-bar phrases that open on the hand-written motif
        if section in ("A", "B"):
            steps = (phraseA if section == "A" else phraseB)[(bar - 4) % 8]
            octave = 12 if (section == "A" and bar >= 20) else 0
            for k, m in enumerate(steps):
                if m is None:
                    continue
                ln = 1
                while k + ln < 16 and steps[k + ln] is None:
                    ln += 1
                dur = ln * beat / 4 + 0.1
                nn = ns(dur)
                tt = np.arange(nn) / SR
                f = midi_f(m + octave) * (1 + 0.004 * np.sin(TAU * 5.5 * tt))
                x = tone(f, dur, (1, 0.45, 0.25, 0.12)) * np.minimum(1, tt / 0.01) * \
                    np.exp(-tt / (dur * 0.9))
                put(b0 + k / 4, x * 0.28, pan=0.15)
        if section in ("intro", "outro"):
            for iv in chord:
                put(b0, pad(midi_f(root + iv), 4 * beat) * 0.06)
    return song.stereo()


def music_bubbles(rng):
    bars = 14
    song = StereoLoop(80, bars)
    beat, put = song.beat, song.put

    prog = [(62, [0, 3, 7, 10]), (58, [0, 4, 7, 11]), (60, [0, 4, 7, 9]), (57, [0, 3, 7, 10])]
    scale = [62, 64, 65, 67, 69, 72, 74, 76]
    for bar in range(bars):
        root, chord = prog[bar % 4]
        b0 = bar * 4
        for iv in chord:
            put(b0, pad(midi_f(root + iv - 12 + (12 if iv > 5 else 0)), 4 * beat + 0.4) * 0.07,
                pan=-0.2)
        put(b0, pluck(midi_f(root - 24), 2 * beat, 0.3, 0.6) * 0.45)
        put(b0 + 2.5, pluck(midi_f(root - 17), 1.5 * beat, 0.3, 0.5) * 0.35)
        # soft marimba-like arpeggio
        for k in range(8):
            iv = chord[(k * 3 + bar) % len(chord)]
            put(b0 + k * 0.5, pluck(midi_f(root + iv + 12), 0.6, 0.25, 0.18) * 0.14,
                pan=0.3 if k % 2 else -0.3)
        # bubbles
        for k in range(5):
            at = b0 + rng.uniform(0, 4)
            put(at, bubble_blip(rng.uniform(500, 1400), rng) * 0.08, pan=rng.uniform(-0.8, 0.8))
        if bar % 2 == 1:
            for k, step in enumerate([0, 2, 4, 3]):
                put(b0 + k, pluck(midi_f(scale[(step + bar) % len(scale)] + 12), 0.9, 0.35, 0.3)
                    * 0.16, pan=0.2)
    return song.stereo()


def _loop_noise(n, rng, lo, hi):
    return band(noise(n, rng), lo, hi)


def _periodic(n, cycles, phase=0.0):
    return np.sin(TAU * cycles * np.arange(n) / n + phase)


def amb_wind(rng, dur=30.0):
    n = ns(dur)
    out = []
    for ch in range(2):
        base = _loop_noise(n, rng, 150, 900)
        gust = 0.6 + 0.3 * _periodic(n, 3, ch) + 0.15 * _periodic(n, 7, 2 + ch)
        howl = _loop_noise(n, rng, 500, 650) * (0.5 + 0.5 * _periodic(n, 2, 1 + ch))
        out.append(base * gust + howl * 1.5)
    return np.stack(out, axis=1)


def amb_water(rng, dur=30.0):
    n = ns(dur)
    out = []
    for ch in range(2):
        rush = _loop_noise(n, rng, 300, 5000)
        burble = _loop_noise(n, rng, 150, 600) * (0.7 + 0.3 * _periodic(n, 11, ch))
        x = rush * (0.8 + 0.1 * _periodic(n, 5, ch)) + burble * 0.8
        out.append(x)
    st = np.stack(out, axis=1)
    for _ in range(220):
        at = int(rng.uniform(0, n))
        b = bubble_blip(rng.uniform(400, 1100), rng) * rng.uniform(0.3, 0.8) * np.std(st)
        p = rng.uniform(0, 1)
        circular_add(st[:, 0], at, b * (1 - p) * 2)
        circular_add(st[:, 1], at, b * p * 2)
    return st


def _drip(f, rng):
    dur = 0.5
    n = ns(dur)
    t = np.arange(n) / SR
    d = np.sin(TAU * np.cumsum(f * (1 + 1.2 * np.exp(-t / 0.02))) / SR) * np.exp(-t / 0.03)
    # a cheap cave echo: a few delayed, softer copies
    out = d.copy()
    for k, (dl, g) in enumerate(((0.09, 0.4), (0.17, 0.25), (0.26, 0.15), (0.36, 0.08))):
        i = int(dl * SR)
        out[i:] += d[: n - i] * g
    return out


def amb_waterdrip(rng, dur=30.0):
    n = ns(dur)
    st = np.stack([_loop_noise(n, rng, 80, 400) * 0.05, _loop_noise(n, rng, 80, 400) * 0.05], axis=1)
    t = 0.0
    while t < dur - 0.05:
        t += rng.uniform(0.4, 1.6)
        d = _drip(rng.uniform(700, 1600), rng) * rng.uniform(0.4, 1.0)
        p = rng.uniform(0.1, 0.9)
        at = int(t * SR)
        circular_add(st[:, 0], at, d * (1 - p))
        circular_add(st[:, 1], at, d * p)
    return st


def amb_lava(rng, dur=30.0):
    n = ns(dur)
    chans = []
    for ch in range(2):
        rumble = _loop_noise(n, rng, 25, 140) * (0.8 + 0.2 * _periodic(n, 4, ch))
        hiss = _loop_noise(n, rng, 2000, 7000) * 0.05
        chans.append(rumble + hiss)
    st = np.stack(chans, axis=1)
    s = np.std(st)
    for _ in range(90):
        at = int(rng.uniform(0, n))
        dur_b = rng.uniform(0.08, 0.18)
        nb = int(dur_b * SR)
        tt = np.arange(nb) / SR
        f = rng.uniform(90, 220)
        b = np.sin(TAU * np.cumsum(f * (1 + 2 * tt / dur_b)) / SR) * np.sin(np.pi * tt / dur_b) ** 2
        b *= s * rng.uniform(1.0, 2.5)
        p = rng.uniform(0.2, 0.8)
        circular_add(st[:, 0], at, b * (1 - p))
        circular_add(st[:, 1], at, b * p)
    return st


def build():
    rng = np.random.default_rng(2027)
    effects = {
        "explode": s_explode, "fall": s_fall, "dragrock": s_dragrock, "glassbreak": s_glassbreak,
        "sand": s_sand, "lever": s_lever, "lavasplash": s_lavasplash, "lavazap": s_lavazap,
        "lavaempty": s_lavaempty, "whoosh": s_whoosh, "locked": s_locked, "click": s_click,
        "victory": s_victory,
    }
    for name, fn in effects.items():
        write_ogg(name, fn(rng))
    write_ogg("tik", _tick(2100, rng))
    write_ogg("tok", _tick(1400, rng))
    write_ogg("score_tick", s_score_tick(rng))
    for name, x in dog_sounds(rng).items():
        write_ogg(name, x)
    write_ogg("theme", music_theme(rng), stereo=True, quality=3, peak=0.8)
    write_ogg("bubbles", music_bubbles(rng), stereo=True, quality=3, peak=0.7)
    # ambiences sit about 12 dB under the effects
    write_ogg("bk_wind", amb_wind(rng), stereo=True, quality=2, peak=0.22)
    write_ogg("bk_water", amb_water(rng), stereo=True, quality=2, peak=0.22)
    write_ogg("bk_waterdrip", amb_waterdrip(rng), stereo=True, quality=2, peak=0.25)
    write_ogg("bk_lava", amb_lava(rng), stereo=True, quality=2, peak=0.22)
