#!/usr/bin/env bash
# A new player in the real window: picks a language, earns chips in a level, buys an upgrade,
# quits, and finds it all kept. Usage: window.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
save=$work/save.db
game_pid=
second_pid=
display_pid=

finish() {
    [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
    [ -z "$second_pid" ] || kill -KILL "$second_pid" 2>/dev/null || true
    [ -z "$display_pid" ] || kill "$display_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAILED: $*" >&2
    [ ! -s "$work/game.log" ] || sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}

# Gives a value of the save, or nothing when the key is missing.
stored() { sqlite3 "file:$save?immutable=1" "SELECT value FROM preferences WHERE key = '$1'"; }

expect_stored() {
    local value
    value=$(stored "$1")
    [ "$value" = "$2" ] || fail "the save holds '$value' under $1, not '$2'"
}

# shellcheck source=display.sh
. "$(dirname "$0")/display.sh"
start_display

# No port listens here, so the event's clock stays unknown and nothing leaves this machine.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' 2>/dev/null ||
    echo 9)

start_game() {
    "$build/flushpoint" --save "$save" --window 1280x720 --time-server "127.0.0.1:$port" >"$work/game.log" 2>&1 &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game_pid" --name Flushpoint | head -1) ||
        fail "no window came up"
    xdotool windowmove --sync "$window" 0 0 windowfocus --sync "$window"
    # The first frames take a while on a software renderer, and the menu fades in.
    sleep 5
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself"
}

# A left click at a pixel of the window, held for a few frames so that the game sees it.
click() {
    xdotool mousemove --sync "$1" "$2" mousedown 1
    sleep 0.3
    xdotool mouseup 1
    sleep 0.7
}

press() {
    xdotool keydown "$1"
    sleep 0.3
    xdotool keyup "$1"
    sleep 0.7
}

# The game quits on the window's close request; SDL delivers a termination signal as the same request.
quit_game() {
    kill -TERM "$game_pid"
    local status=0
    timeout 20 tail --pid="$game_pid" -f /dev/null || fail "the game did not quit"
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "the game quit with status $status"
    ! grep -q '^error' "$work/game.log" || fail "the game logged an error"
}

# First run: the language picker is up. The language button switches to the next language, Return confirms.
start_game
click 640 346
press Return
quit_game
expect_stored FirstBoot 1
expect_stored Language Spanish
expect_stored PlayerWallet 0

# The chips of a won first level, earned by the game's own pilot through the keys and taps of a player.
"$build/playtest" --save "$save" --scene Level1 --bot play --seconds 200 --time-server "127.0.0.1:$port" \
    >"$work/level.json" 2>"$work/game.log" || fail "the level could not be played"
grep -q '"outcome":"won"' "$work/level.json" || fail "the level was not won: $(cat "$work/level.json")"
# A won level pays 100 chips, and the enemies drop a few more.
chips=$(stored PlayerWallet)
[ "$chips" -ge 100 ] || fail "a won level paid only $chips chips"
expect_stored PlayerLevel42342423423 1

# Second run: no picker now. Key 1 buys the damage upgrade with those 100 chips.
start_game
press 1
quit_game
expect_stored PlayerWallet $((chips - 100))
expect_stored PlayerDamageLevel554553465346 1

# Third run: it is all still there.
start_game

# A second copy, even through a link to the save, is refused in a window of its own that closes by itself.
ln -s "$save" "$work/link.db"
"$build/flushpoint" --save "$work/link.db" --window 1280x720 --time-server "127.0.0.1:$port" >"$work/second.log" 2>&1 &
second_pid=$!
timeout 30 xdotool search --sync --onlyvisible --pid "$second_pid" --name Flushpoint >/dev/null ||
    fail "the second copy showed no window"
timeout 30 tail --pid="$second_pid" -f /dev/null || fail "the second copy did not close by itself"
second_status=0
wait "$second_pid" || second_status=$?
second_pid=
[ "$second_status" -ne 0 ] || fail "the second copy ended as if it had played"
grep -q '^Another copy of the game is using the save' "$work/second.log" || fail "the second copy told the console nothing"
kill -0 "$game_pid" 2>/dev/null || fail "the first copy ended with the second"

quit_game
expect_stored PlayerWallet $((chips - 100))
expect_stored PlayerDamageLevel554553465346 1
expect_stored PlayerLevel42342423423 1
expect_stored Language Spanish
echo "A new player bought an upgrade, quit, and found it kept; a second copy was turned away."
