# Sourced by the benchmarks that run Tonewick itself, on a display of their own if asked:
#   start_display           an Xvfb display of its own for this shell ($display_pid, DISPLAY)
#   start_program PROGRAM PLATFORM
#                           Tonewick with fresh settings in a folder of its own, on Qt's
#                           PLATFORM (xcb: the display; offscreen) ($program_pid)
#   open_sending_window     "Trainning" > "Sending" in the main window, then Start (focused)
#   stop_program, stop_display

display_pid=""
program_pid=""
program_home=""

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

start_program() {
    program_home=$(mktemp -d)
    env QT_QPA_PLATFORM="$2" HOME="$program_home" XDG_CONFIG_HOME="$program_home/config" \
        XDG_DATA_HOME="$program_home/data" "$1" >/dev/null 2>&1 &
    program_pid=$!
}

stop_program() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    fi
    program_pid=""
    [ -n "$program_home" ] && rm -rf "$program_home"
    program_home=""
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
