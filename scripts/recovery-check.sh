#!/usr/bin/env bash
# The recovery copy, as a user meets it, under a private X server with real key events:
#  1. types notes into the Scratchpad, waits for the copy, kills the program with SIGKILL;
#  2. starts it again: the question "Unsaved notes from ... were found. Recover them?" must
#     appear; Enter (Yes) brings the notes back, Save As writes them, and the file must hold
#     exactly what was typed;
#  3. types more and sends SIGTERM at once: the program must end by itself with status 0;
#  4. starts it again: Yes, then Save (to the same file, without another question); the file
#     must hold the first notes and the second exactly.
# Installs what it needs (Debian packages). Not part of test.sh: it starts an X server. Exit
# status 0 when every step holds.
set -euo pipefail
cd "$(dirname "$0")/.."
need=()
for pkg in xvfb xdotool openbox; do
    dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${need[@]}" >/dev/null
fi
build=$(cd "${BUILD:-build}" && pwd)
for program in src/shell/zarvel tools/rtfconv/rtfconv; do
    [ -x "$build/$program" ] || { echo "build the program first (./test.sh)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work XDG_STATE_HOME=$work/state
folder=$XDG_STATE_HOME/zarvel/recovery
saved=$work/saved.rtf

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display
openbox >/dev/null 2>&1 &
sleep 0.5

fail() {
    echo "recovery check: FAILED: $*"
    exit 1
}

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

cd "$work"
first="Notes typed before a kill, with {braces}, a backslash \\ and 3.14"
second=" and more typed before a log-out"

# 1. SIGKILL after the copy.
start
type_notes "$first"
sleep 3.5
[ "$(copies)" = 1 ] || fail "no recovery copy after 3.5 s ($(copies) files)"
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
sleep 1
[ -f "$saved" ] || fail "Save As wrote nothing"
got=$(text_of "$saved")
[ "$got" = "$first" ] || fail "recovered notes differ: '$got' is not '$first'"
[ "$(copies)" = 0 ] || fail "the copy is still there after Save"
echo "2. the question came; Yes and Save As wrote exactly what was typed; the copy is gone"

# 3. SIGTERM at once after typing.
type_notes ""
xdotool key --window "$window" ctrl+End
xdotool type --window "$window" --delay 30 "$second"
# Long enough for the keys to come through the X server, far less than the copy's 2 s.
sleep 0.3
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
sleep 1
got=$(text_of "$saved")
[ "$got" = "$first$second" ] || fail "after SIGTERM: '$got' is not '$first$second'"
[ "$(copies)" = 0 ] || fail "the copy is still there after Save"
kill -TERM "$pid"
wait "$pid" || true
echo "4. the question came again; Yes and Save wrote both notes exactly to $(basename "$saved")"
echo "recovery check: passed"
