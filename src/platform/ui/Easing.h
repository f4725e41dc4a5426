#pragma once

namespace platform {

/// Maps the elapsed fraction of an effect (0..1) to the fraction of the change applied.
class IEaser {
public:
    virtual ~IEaser() = default;
    virtual double ease(double fraction) const = 0;
};

class Linear : public IEaser {
public:
    double ease(double fraction) const override { return fraction; }
};

/// Eases in over the first `easeInFraction` of the time and out over the rest (0: out only,
/// 1: in only, 0.5: both halves).
class EaseInOut : public IEaser {
public:
    explicit EaseInOut(double easeInFraction) : m_easeIn(easeInFraction) {}
    double ease(double fraction) const override;

protected:
    virtual double easeIn(double f) const = 0;
    virtual double easeOut(double f) const = 0;

private:
    double m_easeIn;
};

/// A quarter sine wave each way.
class Sine : public EaseInOut {
public:
    explicit Sine(double easeInFraction = 0.5) : EaseInOut(easeInFraction) {}

protected:
    double easeIn(double f) const override;
    double easeOut(double f) const override;
};

/// Goes slightly past its ends before settling (`overshoot` 1.70158 gives about 10 %).
class Back : public EaseInOut {
public:
    explicit Back(double easeInFraction = 0.5, double overshoot = 1.70158)
        : EaseInOut(easeInFraction), m_overshoot(overshoot) {}

protected:
    double easeIn(double f) const override;
    double easeOut(double f) const override;

private:
    double m_overshoot;
};

/// Overshoots and springs back in shrinking swings around the end value.
class Elastic : public IEaser {
public:
    double ease(double fraction) const override;
};

} // namespace platform
