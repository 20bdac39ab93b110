#!/usr/bin/env bash
# F11 in the real window, with a window manager and without one: the picture always fills the window as it really
# is, and a second F11 gives back the picture the window started with. Usage: fullscreen.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
game_pid=
display_pid=
manager_pid=

finish() {
    [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
    [ -z "$manager_pid" ] || kill "$manager_pid" 2>/dev/null || true
    [ -z "$display_pid" ] || kill "$display_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
# shellcheck source=display.sh
. "$(dirname "$0")/display.sh"

fail() {
    echo "FAILED ($manager): $*" >&2
    [ ! -s "$work/game.log" ] || sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}

# What the window measures on the display, as WxH.
real_size() { xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p'; }
# The size the game last laid its picture out for.
picture_size() { sed -n 's/^debug: the picture is //p' "$work/game.log" | tail -1; }
# The window's picture as the display shows it.
capture() { xwd -silent -id "$window" | xwdtopnm 2>/dev/null >"$work/$1.ppm"; }
# How alike two pictures are, in decibels: above 20 they show the same screen, a cut picture stays far below.
likeness() { pnmpsnr -machine "$work/$1.ppm" "$work/$2.ppm" 2>/dev/null | awk '{ print ($1 == "inf" ? 99 : $1) }'; }

expect_picture_fills_the_window() {
    local real picture
    for _ in $(seq 30); do
        real=$(real_size)
        picture=$(picture_size)
        [ "$real" = "$picture" ] && return 0
        sleep 0.2
    done
    fail "the window measures $real but the picture is laid out for $picture"
}

play() {
    manager=$1
    start_display
    if [ "$manager" = openbox ]; then
        openbox >"$work/manager.log" 2>&1 &
        manager_pid=$!
        sleep 1
    fi

    # A wide, low window, as a player might leave it, on a first run: the language picker stays still.
    "$build/flushpoint" --save "$work/save.db" --window 1280x548 --time-server 127.0.0.1:9 --verbose \
        >"$work/game.log" 2>&1 &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game_pid" --name Flushpoint | head -1) ||
        fail "no window came up"
    xdotool windowfocus --sync "$window"
    sleep 5
    expect_picture_fills_the_window
    capture before

    xdotool key F11
    sleep 2
    expect_picture_fills_the_window
    xdotool key F11
    sleep 2
    expect_picture_fills_the_window
    [ "$(real_size)" = 1280x548 ] || fail "the second F11 left the window at $(real_size)"
    capture after
    local alike
    alike=$(likeness before after)
    [ -n "$alike" ] && awk "BEGIN { exit !($alike > 20) }" || fail "after two F11 the picture differs (${alike:-?} dB)"

    kill -KILL "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    [ -z "$manager_pid" ] || kill "$manager_pid"
    manager_pid=
    kill "$display_pid"
    wait "$display_pid" 2>/dev/null || true
    display_pid=
    ! grep -q '^error' "$work/game.log" || fail "the game logged an error"
}

play none
play openbox
echo "F11 there and back keeps the picture whole, with a window manager and without one."
