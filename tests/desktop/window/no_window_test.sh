#!/usr/bin/env bash
# Where no window can be opened, the program must say why in one line and end with a failure, before it has
# touched the save file.
#
# usage: no_window_test.sh PELVARO
set -euo pipefail

readonly game=$1
home=$(mktemp -d)
xvfb_pid=''
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -m 700 "$home/run"
failures=0

# Runs the program in the given surroundings, which must not let it open a window.
expect_refusal() {
    local case=$1 status=0
    shift
    env "$@" HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" SDL_AUDIODRIVER=none \
        timeout 20 "$game" </dev/null >"$home/out" 2>&1 || status=$?
    local lines
    lines=$(wc -l <"$home/out")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "^Pelvaro 3D cannot run: $case" "$home/out"; then
        echo "FAILED: with $* the program ended with status $status and said:" >&2
        sed 's/^/  /' "$home/out" >&2
        failures=$((failures + 1))
    fi
    if [ -e "$home/data" ]; then
        echo "FAILED: with $* the program made its data folder" >&2
        failures=$((failures + 1))
    fi
}

expect_refusal 'there is no display' SDL_VIDEODRIVER=nonexistent
expect_refusal 'there is no display' SDL_VIDEODRIVER=offscreen
expect_refusal 'there is no display' -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11

if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$home/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 80); do
        [ -s "$home/display" ] && break
        sleep 0.25
    done
    # Mesa can be told to offer no more than OpenGL ES 2.
    expect_refusal 'this display has no OpenGL ES 3' DISPLAY=":$(cat "$home/display")" SDL_VIDEODRIVER=x11 \
        MESA_GLES_VERSION_OVERRIDE=2.0
else
    echo "FAILED: Xvfb is missing: ./check installs it" >&2
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
