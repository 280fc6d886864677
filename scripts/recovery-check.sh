#!/usr/bin/env bash
# The recovery copy, as a user meets it, under a private X server with real key events:
#  1. types notes into the Scratchpad, waits for the copy, kills the program with SIGKILL;
#  2. starts it again: the question "Unsaved notes from ... were found. Recover them?" must
#     appear; Enter (Yes) brings the notes back, Save As writes them, and the file must hold
#     exactly what was typed;
#  3. types more and sends SIGTERM at once: the program must end by itself with status 0;
#  4. starts it again: Yes, then Save (to the same file, without another question); the file
#     must hold the first notes and the second exactly.
# scripts/setup.sh installs what it needs (Debian packages); CTest runs it as recovery.check.
# Every wait is for something to happen, with a bound no loaded machine reaches. Exit status 0
# when every step holds, 77 (skipped) when a tool is missing outside CI.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/shell/need_tools.sh
need_tools Xvfb xdotool openbox python3
build=$(cd "${1:-${BUILD:-build}}" && pwd)
for program in src/shell/zarvel tools/rtfconv/rtfconv; do
    [ -x "$build/$program" ] || { echo "build the program first (./test.sh)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work XDG_STATE_HOME=$work/state
# The tests run with the offscreen platform; this check needs the X server's windows and keys.
export QT_QPA_PLATFORM=xcb
folder=$XDG_STATE_HOME/zarvel/recovery
saved=$work/saved.rtf

fail() {
    echo "recovery check: FAILED: $*"
    exit 1
}

# Waits until the command succeeds, for a minute at most.
wait_for() {
    local tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ $tries -lt 600 ] || return 1
        sleep 0.1
    done
}

# A display of its own, on the first free number, with a window manager to activate windows.
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
wait_for test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
wait_for xdotool search --class openbox >/dev/null || fail "openbox did not start"

# Starts the program in the work folder; sets pid and window.
start() {
    "$build/src/shell/zarvel" >"$work/out.txt" 2>&1 &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name '^Zarvel Conversion Calculator$' | head -1)
}

# The question box, answered with Enter (its default button, Yes).
answer_question() {
    local box
    box=$(xdotool search --sync --onlyvisible --name '^Zarvel Converter$' | head -1)
    xdotool windowactivate --sync "$box"
    # To the focused window: the box is gone before the key's release.
    xdotool key Return
    sleep 1
}

type_notes() {
    xdotool windowactivate --sync "$window"
    # Options > Scratchpad puts the caret in the notes.
    xdotool key --window "$window" alt+o s
    sleep 0.3
    [ -z "$1" ] || xdotool type --window "$window" --delay 30 "$1"
}

text_of() {
    "$build/tools/rtfconv/rtfconv" dump "$1" | python3 -c '
import json, sys
print("\n".join(p["text"] for p in json.load(sys.stdin)["paragraphs"]).rstrip("\n"))'
}

copies() {
    find "$folder" -name '*.rtf' 2>/dev/null | wc -l
}

has_copies() {
    [ "$(copies)" = "$1" ]
}

holds() {
    [ -f "$1" ] && [ "$(text_of "$1" 2>/dev/null)" = "$2" ]
}

cd "$work"
first="Notes typed before a kill, with {braces}, a backslash \\ and 3.14"
second=" and more typed before a log-out"

# 1. SIGKILL after the copy.
start
type_notes "$first"
wait_for has_copies 1 || fail "no recovery copy a minute after typing"
# The copy is written about 2 s after the last key: it must hold every key.
wait_for holds "$(find "$folder" -name '*.rtf')" "$first" || fail "the copy lacks what was typed"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
echo "1. killed with SIGKILL; the recovery folder holds $(copies) copy, mode $(stat -c %a "$folder")"

# 2. The question, Yes, Save As.
start
answer_question
xdotool windowactivate --sync "$window"
xdotool key --window "$window" ctrl+s
dialog=$(xdotool search --sync --onlyvisible --name '^Save As$' | head -1)
xdotool windowactivate --sync "$dialog"
xdotool type --window "$dialog" --delay 20 "$saved"
xdotool key Return
wait_for holds "$saved" "$first" || fail "recovered notes differ: '$(text_of "$saved")' is not '$first'"
wait_for has_copies 0 || fail "the copy is still there after Save"
echo "2. the question came; Yes and Save As wrote exactly what was typed; the copy is gone"

# 3. SIGTERM at once after typing.
type_notes ""
xdotool key --window "$window" ctrl+End
xdotool type --window "$window" --delay 30 "$second"
# Long enough for the keys to come through the X server, less than the copy's 2 s: the copy
# should be SIGTERM's.
sleep 1.5
[ "$(copies)" = 0 ] || echo "   (the timer wrote a copy before SIGTERM: a slow machine)"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "SIGTERM: exit status $status"
[ "$(copies)" = 1 ] || fail "SIGTERM left no copy"
echo "3. SIGTERM: the program wrote the copy and ended with status 0"

# 4. Yes, then Save to the same file.
start
answer_question
xdotool windowactivate --sync "$window"
xdotool key --window "$window" ctrl+s
wait_for holds "$saved" "$first$second" ||
    fail "after SIGTERM: '$(text_of "$saved")' is not '$first$second'"
wait_for has_copies 0 || fail "the copy is still there after Save"
kill -TERM "$pid"
wait "$pid" || true
echo "4. the question came again; Yes and Save wrote both notes exactly to $(basename "$saved")"
echo "recovery check: passed"
