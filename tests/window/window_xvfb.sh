#!/usr/bin/env bash
# The game in a real window: an X server of its own (Xvfb), the window build started on it, and the first
# run's road clicked through with real X pointer events: tap to play, the add tile, a drag of the tab
# strip, a tab, an item, save, and the saved doll placed on the home. The window is used as the game
# opens it, then made wider than the game's portrait screen (bars left and right), then narrower (bars
# above and below). Every click lands where the game's layout puts its target (the object tree of a
# headless run of the same road, tests/window/reference.play), mapped through the window's letterbox as
# X reports the window's geometry; every step waits, bounded, until the window shows that step as the
# headless run drew it (tools/window_check) or the game writes what the step writes. Each step's grab of
# the screen is kept in WORK (grab-8-placed.png: the home with the placed doll).
#   window_xvfb.sh GAME WINDOW_CHECK WORK
set -euo pipefail
game="$(realpath "$1")" check="$(realpath "$2")" work="$(realpath -m "$3")"
here="$(cd "$(dirname "$0")" && pwd)"
sim="$here/sim.json"
GAME_SIZE=720x1280
SCREEN_SIZE=1280x800
STEP_SECONDS=20  # the longest one step may take; the loading screen alone takes ten
TOTAL_SECONDS=100 # the whole run, however its steps go

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: $tool is not installed (packages xvfb and xdotool; ./vestiary.sh test installs them)"; exit 1; }
done

rm -rf "$work"
mkdir -p "$work/reference"
xvfb_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    return 0
}
trap cleanup EXIT
trap 'exit 143' TERM INT

fail() {
    echo "FAIL: $*"
    if [ -f "$work/data/vestiary.log" ]; then
        echo "--- the last lines of the game's log:"
        tail -n 15 "$work/data/vestiary.log"
    fi
    exit 1
}
# The time by which a wait of N seconds must end: N from now, and never past the whole run's limit.
deadline() {
    local end=$((SECONDS + $1))
    echo $((end < TOTAL_SECONDS ? end : TOTAL_SECONDS))
}

# What each step must look like, and where its taps land.
(cd "$work/reference" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 "$game" --headless \
    --data-dir data --gallery-dir gallery --sim "$sim" --script "$here/reference.play") \
    >"$work/reference.out" 2>&1 || { cat "$work/reference.out"; fail "the headless run of the road failed"; }

# A display of our own: Xvfb picks a free number and writes it once it takes connections. Its root
# window is white, so the window's own black bars stand out.
Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE}x24" -wr -nolisten tcp 3>"$work/display" 2>"$work/xvfb.out" &
xvfb_pid=$!
end=$(deadline 10)
until grep -q '^[0-9]' "$work/display" 2>/dev/null; do
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.out"; fail "Xvfb did not start"; }
    ((SECONDS < end)) || fail "Xvfb did not take connections within 10 s"
    sleep 0.1
done
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# In a sanitized build the window's game checks memory errors and undefined behaviour but not leaks: the
# X, D-Bus and GL driver libraries that SDL loads keep allocations to the end, and the driver is unloaded
# before the leak report, so no suppression could name it. The headless runs check the game's own leaks.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$game" --data-dir "$work/data" --gallery-dir "$work/gallery" --sim "$sim" >"$work/game.out" 2>&1 &
game_pid=$!
win="$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1)" ||
    { cat "$work/game.out"; fail "the game's window did not appear within 20 s"; }

alive() { kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.out"; fail "the game exited while $1"; }; }

# Where the window is and how large, as X reports it (every fit below is worked out from this).
measure() {
    eval "$(xdotool getwindowgeometry --shell "$win")"
    box=("$X" "$Y" "$WIDTH" "$HEIGHT") window_size="${WIDTH}x$HEIGHT"
}
# Resizes and moves the window (there is no window manager to refuse) and waits until X has done it.
place() {
    xdotool windowsize "$win" "$1" "$2" windowmove "$win" "$3" "$4"
    local end
    end=$(deadline 10)
    while measure; [ "${box[*]}" != "$3 $4 $1 $2" ]; do
        ((SECONDS < end)) || fail "the window is at ${box[*]} (x y width height), not at $3 $4 $1 $2"
        sleep 0.1
    done
    echo "window at ${box[*]} (x y width height)"
}

# Waits until the window shows what the headless run drew at STEP, letterboxed into the window as it is
# now, and nearer to it than to BEFORE, the step before, when given; keeps that grab as grab-STEP.png.
shows() {
    local end status before=()
    [ $# -gt 1 ] && before=(--before "$work/reference/$2.png")
    end=$(deadline "$STEP_SECONDS")
    while :; do
        status=0
        "$check" like "$work/reference/$1.png" "${box[@]}" "${before[@]}" --grab "$work/grab-$1.png" \
            >"$work/like.txt" || status=$?
        [ $status -eq 0 ] && { echo "shows $(cat "$work/like.txt")"; return; }
        [ $status -eq 2 ] && fail "window_check could not compare the screen with $1.png"
        alive "waiting to show $1"
        ((SECONDS < end)) || fail "the window never showed $1 (see $work/grab-$1.png): $(cat "$work/like.txt")"
        sleep 0.2
    done
}
# True once the window no longer shows STEP, within SECONDS.
leaves() {
    local end
    end=$(deadline "$2")
    while "$check" like "$work/reference/$1.png" "${box[@]}" >/dev/null; do
        alive "waiting to leave $1"
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}
# Waits until the data directory's FILE holds a match for PATTERN.
writes() {
    local end
    end=$(deadline "$STEP_SECONDS")
    until grep -q "$2" "$work/data/$1" 2>/dev/null; do
        alive "waiting for $1"
        ((SECONDS < end)) || fail "$1 never held $2"
        sleep 0.1
    done
    echo "writes $1: $2"
}

# Moves the pointer onto the window pixel that shows the game's point (X, Y), then does what follows
# (xdotool's own chained commands: click 1, mousedown 1...).
point_at() {
    local x y
    read -r x y < <("$check" at "$GAME_SIZE" "$window_size" "$1" "$2")
    xdotool mousemove --window "$win" "$x" "$y" "${@:3}"
    pointer="$x $y"
}
# A left click on the centre of the object NAME where STEP's object tree has it.
click() {
    local centre gx gy
    centre="$("$check" centre "$work/reference/$1.json" "$2")" || fail "$centre"
    read -r gx gy <<<"$centre"
    point_at "$gx" "$gy" click 1
    echo "clicks $2 at window $pointer (game $centre)"
}

measure
echo "window at ${box[*]} (x y width height), as the game opened it"
shows 1-tap-to-play 0-loading
# The tap-to-play screen shows while the loading bar still fades out over it (a third of a second), and
# the fading bar takes the taps until it is gone: a tap that started no curtain is tapped again.
for try in 1 2 3 4 5; do
    click 1-tap-to-play OnClickTapToPlay
    leaves 1-tap-to-play 1 && break
    ((try < 5)) || fail "five taps on tap-to-play, and it is still there"
done
shows 2-home 1-tap-to-play
click 2-home DollTile0
writes analytics.jsonl '"Make_doll_0"'
shows 3-dress-up 2-home

# Wider than the game's aspect, at a scale that is no whole number: bars left and right.
place 900 700 190 50
shows 3-dress-up
# The reference's drag, step by step, held still before the release so the strip keeps no speed.
point_at 650 1104 mousedown 1
for x in 610 570 530 490 450 410 370 330 290 250; do
    point_at "$x" 1104
    sleep 0.02
done
sleep 1
xdotool mouseup 1
echo "drags the tab strip"
shows 4-tabs-dragged 3-dress-up
click 4-tabs-dragged Tab6
shows 5-tab 4-tabs-dragged
click 5-tab Item2
writes analytics.jsonl '"Choose_item_first_Dress"'
shows 6-item 5-tab
click 6-item btn_Download
writes playerData.json '"SaveIds":\[0\]'
shows 7-saved 6-item

# Narrower than the game's aspect: bars above and below.
place 400 790 440 5
shows 7-saved
click 7-saved DollTile1
writes itemCreated.json '"IdDoll":0[,}]'
shows 8-placed 7-saved

# Quits as a player's SIGTERM asks: a clean exit, and nothing logged as an error on the way.
kill -TERM "$game_pid"
end=$(deadline 10)
while kill -0 "$game_pid" 2>/dev/null; do
    ((SECONDS < end)) || fail "the game did not quit within 10 s of SIGTERM"
    sleep 0.1
done
status=0
wait "$game_pid" || status=$?
game_pid=""
[ $status -eq 0 ] || { cat "$work/game.out"; fail "the game exited $status"; }
if grep -F '[Error]' "$work/data/vestiary.log"; then fail "the game logged errors"; fi
echo "PASS in ${SECONDS} s: the home with the placed doll is $work/grab-8-placed.png"
