#!/bin/sh
# Installs the build into a fresh prefix and starts the installed game there for a few frames,
# headless, away from the source tree: it must run and read its data from the prefix.
# Usage: install_check.sh CMAKE BUILD_DIR
set -eu
cmake="$1"
build="$2"
prefix="$(mktemp -d "${TMPDIR:-/tmp}/gorvix-install-XXXXXX")"
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/gorvix"
test -f "$prefix/share/gorvix/assets/settings.default.json"
cd "$prefix"
# Leaks are the business of the in-process tests; the window system's libraries keep some.
env -u GORVIX_ASSETS GORVIX_DATA_DIR="$prefix/data" GORVIX_SETTINGS="$prefix/settings.json" \
    ASAN_OPTIONS=detect_leaks=0 \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$prefix/bin/gorvix" --frames 30 2>"$prefix/log" || { cat "$prefix/log"; exit 1; }
grep -q "packaged data from $prefix/share/gorvix/assets\$" "$prefix/log" || { cat "$prefix/log"; exit 1; }
if grep -q "error" "$prefix/log"; then cat "$prefix/log"; exit 1; fi
echo "installed game ran from $prefix"
