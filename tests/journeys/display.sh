# Sourced by the window journeys. start_display gives the run a display of its own: Xvfb picks a free number and
# writes it out, so that two runs at once never share one. It needs $work and fail, and sets display_pid and DISPLAY.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display.number" >"$work/display.log" 2>&1 &
    display_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display.number" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -1 "$work/display.number")"
    for _ in $(seq 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"
}
