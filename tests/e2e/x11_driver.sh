# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real program on a private Xvfb screen: start the server and the program, click, type,
# and read pixels back from the screen. Sourced by the e2e scenarios, with $ZAVRELO_GEOMETRY naming
# the build's design_geometry.sh (the window's designed places); needs $ZAVRELO, and $ARTEFACTS with
# $SCENARIO, the prefix of the scenario's files there.
#
# Screenshots come from the server's own framebuffer file (-fbdir), which is what the screen shows.
# `xwd -root` is not used: under Xvfb it returns black for top-level windows mapped after the first
# one (the combo box's list, the message boxes), while the framebuffer holds them.

# shellcheck source=/dev/null
. "${ZAVRELO_GEOMETRY:?must name design_geometry.sh in the build tree}"

# Where the pointer rests between clicks: off the window, so the software cursor (which the
# framebuffer contains) covers nothing that is checked.
REST_X=1000
REST_Y=740

# Neither the server nor the program outlives a killed scenario by long; CTest gives up at 120 s.
LIFETIME=110

XVFB_PID=""
APP_PID=""
APP_WINDOW=""
WORK_DIR=""

fail() {
    echo "FAIL: $*" >&2
    [ -n "${ARTEFACTS:-}" ] || exit 1
    if [ -n "${FRAMEBUFFER:-}" ] && [ -e "$FRAMEBUFFER" ]; then
        convert "xwd:$FRAMEBUFFER" "$ARTEFACTS/$SCENARIO-failure.png" &&
            echo "the screen at the failure: $ARTEFACTS/$SCENARIO-failure.png" >&2
    fi
    echo "artefacts: $ARTEFACTS" >&2
    exit 1
}

# The scenario's artefacts of an earlier run are removed, so that all of them belong to this one.
prepare_artefacts() {
    mkdir -p "$ARTEFACTS"
    rm -f "$ARTEFACTS/$SCENARIO"-*
}

note() {
    echo "-- $*"
}

# Every scenario runs `trap cleanup EXIT`; a signal ends the script through that trap too.
trap 'exit 1' INT TERM HUP

cleanup() {
    local status=$?
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    [ -n "$APP_PID" ] && wait "$APP_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && wait "$XVFB_PID" 2>/dev/null
    [ -n "$WORK_DIR" ] && rm -rf "$WORK_DIR"
    exit "$status"
}

# Polls a command every 0.1 s until it succeeds or the seconds run out.
wait_until() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -le 0 ] && return 1
        sleep 0.1
    done
}

now() {
    date +%s.%N
}

seconds_since() {
    awk -v start="$1" -v end="$(now)" 'BEGIN { printf "%.2f\n", end - start }'
}

# A private server on the first free display; -displayfd lets the server pick it without races
# against other servers started at the same time. The screen is 1024x768 unless XVFB_SCREEN says.
start_xvfb() {
    WORK_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zavrelo-e2e.XXXXXX")
    mkdir -m 700 "$WORK_DIR/runtime"
    export XDG_RUNTIME_DIR="$WORK_DIR/runtime"
    timeout "$LIFETIME" Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768}x24" -nolisten tcp -fbdir "$WORK_DIR" \
        3>"$WORK_DIR/display" >"$WORK_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until 10 test -s "$WORK_DIR/display" || fail "Xvfb did not start: $(cat "$WORK_DIR/xvfb.log")"
    DISPLAY=":$(cat "$WORK_DIR/display")"
    export DISPLAY
    wait_until 10 server_answers || fail "Xvfb on $DISPLAY does not answer"
    FRAMEBUFFER="$WORK_DIR/Xvfb_screen0"
    note "Xvfb on $DISPLAY"
}

server_answers() {
    xdotool getmouselocation >/dev/null 2>&1
}

# Sets WINDOW_TITLE to the animation window's caption, which carries the program's version; in
# English when WINDOW_LANGUAGE is en.
animation_title() {
    local caption="Zavrelo vers"
    [ "${WINDOW_LANGUAGE:-it}" = en ] && caption="Zavrelo version"
    WINDOW_TITLE="$caption $("$ZAVRELO" --version | sed -n 's/^zavrelo //p')"
}

# Starts the program with the given arguments and waits for its window, whose caption carries the
# program's version; with no window manager it must sit at (0,0). The program's output goes to the
# artefacts.
launch() {
    animation_title
    timeout "$LIFETIME" "$ZAVRELO" "$@" >"$ARTEFACTS/$SCENARIO-zavrelo.log" 2>&1 &
    APP_PID=$!
    APP_WINDOW=$(timeout 15 xdotool search --sync --name "^$WINDOW_TITLE\$" | head -n 1)
    [ -n "$APP_WINDOW" ] || fail "no window named \"$WINDOW_TITLE\" appeared"
    local X Y WIDTH HEIGHT
    window_geometry "$APP_WINDOW"
    [ "$X,$Y" = "0,0" ] || fail "window at ($X,$Y), expected (0,0)"
    [ "${WIDTH}x$HEIGHT" = "${WINDOW_WIDTH}x$WINDOW_HEIGHT" ] ||
        fail "window is ${WIDTH}x$HEIGHT, expected ${WINDOW_WIDTH}x$WINDOW_HEIGHT"
    focus "$APP_WINDOW"
    rest_pointer
    # The first paint follows the map; wait until the plot view shows its dark blue.
    wait_until 10 screen_pixel_is 300 300 0,0,128 || fail "the plot view was never painted"
}

# Sets X, Y, WIDTH and HEIGHT to a window's place and size on screen.
window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
}

# Without a window manager a new window gets the keyboard only when told to.
focus() {
    timeout 10 xdotool windowfocus --sync "$1" || fail "could not focus window $1"
}

rest_pointer() {
    xdotool mousemove "$REST_X" "$REST_Y"
}

click_at() {
    xdotool mousemove "$1" "$2" click 1
    rest_pointer
}

key() {
    xdotool key "$@"
}

# A copy of the whole screen as PNG.
screenshot() {
    convert "xwd:$FRAMEBUFFER" "$1" || fail "could not read the framebuffer"
}

# Runs a check whose last argument is an image on a fresh screenshot.
screen_shows() {
    local check=$1 shot=$WORK_DIR/now.png
    shift
    screenshot "$shot"
    "$check" "$@" "$shot"
}

# The window's area of a screenshot.
crop_window() {
    convert "$1" -crop "$WINDOW_AREA" +repage "$2"
}

# "r,g,b" of one pixel of an image.
pixel_at() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' info:
}

screen_pixel_is() {
    [ "$(pixel_at "xwd:$FRAMEBUFFER" "$1" "$2")" = "$3" ]
}

# True when the pixel or one of its eight neighbours has the colour.
near_pixel_is() {
    local img=$1 x=$2 y=$3 rgb=$4
    [ "$(pixel_at "$img" "$x" "$y")" = "$rgb" ] && return 0
    [ "$(colour_count "$img" "3x3+$((x - 1))+$((y - 1))" "$rgb")" -gt 0 ]
}

# How many pixels of a region (WxH+X+Y) have exactly the colour "r,g,b".
colour_count() {
    count_in "$(region_histogram "$1" "$2")" "$3"
}

# The colours of a region with their counts, one "count: (r,g,b) #RRGGBB name" a line.
region_histogram() {
    convert "$1" -crop "$2" +repage -depth 8 -format %c histogram:info:-
}

# The count of one colour in a region_histogram.
count_in() {
    echo "$1" | awk -v want="$(rgb_hex "$2")" '{ for (i = 2; i <= NF; i++) if ($i == want) n += $1 } END { print n + 0 }'
}

rgb_hex() {
    local IFS=,
    # shellcheck disable=SC2086
    set -- $1
    printf '#%02X%02X%02X' "$1" "$2" "$3"
}

# The colours of a region with their counts, for failure messages.
colours_of() {
    region_histogram "$1" "$2" | sort -rn | head -n 6 |
        awk '{ printf "%s%s %s", sep, $1, $2; sep = "; " } END { print "" }'
}

# How many pixels of a region (WxH+X+Y) differ between two images.
differing_pixels() {
    compare -metric AE "${1}[$3]" "${2}[$3]" null: 2>&1
}

same_region() {
    [ "$(differing_pixels "$@")" = "0" ]
}

# Ends the program from outside, for a scenario that launches it again.
stop_app() {
    kill "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
    APP_PID=""
}

# Waits for the program to end by itself and checks its exit status.
expect_exit() {
    local seconds=$1 expected=$2
    wait_until "$seconds" process_gone "$APP_PID" || fail "the program is still running after ${seconds} s"
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    [ "$status" -eq "$expected" ] || fail "the program ended with status $status, expected $expected"
}

process_gone() {
    ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1" | cut -c1)" = "Z" ]
}
