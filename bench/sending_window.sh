# Sourced by the benchmarks that key Tonewick's Sending window through a display of their own:
#   start_display           an Xvfb display of its own for this shell ($display_pid, DISPLAY)
#   open_sending_window     "Trainning" > "Sending" in the main window, then Start (focused)
#   stop_display

display_pid=""

# Xvfb picks a display no other server uses and names it: one picked here could be another
# program's, whose windows would then get these key presses.
start_display() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    display_pid=$!
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        sleep 0.05
    done
    export DISPLAY=:$(head -1 "$number_file")
    rm -f "$number_file"
}

open_sending_window() {
    local main sending
    main=$(xdotool search --sync --onlyvisible --name '^Tonewick$' | head -1)
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers alt+t
    sleep 0.3
    xdotool key s
    sending=$(xdotool search --sync --onlyvisible --name 'Sending' | head -1)
    xdotool windowfocus --sync "$sending"
    sleep 0.5
    xdotool key Return
    sleep 1
}

stop_display() {
    [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
    display_pid=""
}
