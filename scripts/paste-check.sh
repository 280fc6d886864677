#!/usr/bin/env bash
# Pasted HTML that names files and addresses, through the real X selection as text/html only,
# with the program under strace: images, style sheets, CSS url() and @import that name FIFOs, a
# stand-in for /etc/passwd, /etc/passwd itself, /dev/zero (directly and through a link) and an
# http address on this machine. It is pasted into the Scratchpad under a private X server (the
# primary selection, with a middle click: Paste and Ctrl+V wait for text); the program must take
# it without waiting (its window still answers), and the trace must show no open of any named
# file and no connection to the address after the paste. Then SIGTERM must end it with status 0.
# (Markdown from an X selection never comes in as Markdown: Qt lists TARGETS first among its
# formats; tests/scratchpad/paste_test.cpp pastes Markdown with HTML in it.) Installs what it needs (Debian packages, through scripts/setup.sh). Not part of
# test.sh: it starts an X server and traces the program. Exit status 0 when all holds, 77
# (skipped) when a tool is missing outside CI.
set -euo pipefail
cd "$(dirname "$0")/.."
ZARVEL_SETUP_EXTRA="strace xclip" scripts/setup.sh
source tests/shell/need_tools.sh
need_tools Xvfb xdotool openbox strace xclip
build=$(cd "${1:-${BUILD:-build}}" && pwd)
for program in src/shell/zarvel tools/rtfconv/rtfconv; do
    [ -x "$build/$program" ] || { echo "build the program first (./test.sh)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work XDG_STATE_HOME=$work/state QT_QPA_PLATFORM=xcb

fail() {
    echo "paste check: FAILED: $*"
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

# What the pastes name. A FIFO would hold a reader forever; /dev/zero would never end.
for name in img.png img-url.png sheet.css import.css css-url.png background.png md.png md.css; do
    mkfifo "$work/$name"
done
echo "root:x:0:0:root:/root:/bin/bash" >"$work/passwd"
ln -s /dev/zero "$work/zero.png"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
web=http://127.0.0.1:$port

cat >"$work/page.html" <<EOF
<html><head><link rel="stylesheet" href="$work/sheet.css"><link rel="stylesheet" href="$web/sheet.css">
<style>@import url($work/import.css); @import url($web/import.css); p { background-image: url($work/css-url.png) }</style>
</head><body background="$work/background.png"><p>pasted html <img src="$work/img.png"> <img src="file://$work/img-url.png">
<img src="/etc/passwd"> <img src="$work/passwd"> <img src="$work/zero.png"> <img src="/dev/zero"> <img src="$web/image.png">
<span style="background-image: url($work/css-url.png)">styled</span></p>
<table background="$web/table.png"><tr><td background="$work/background.png">cell</td></tr></table></body></html>
EOF

# A display of its own, on the first free number, with a window manager to activate windows.
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
wait_for test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
wait_for xdotool search --class openbox >/dev/null || fail "openbox did not start"

cd "$work"
strace -f -q -e trace=open,openat,openat2,connect -o "$work/trace" "$build/src/shell/zarvel" \
    >"$work/out.txt" 2>&1 &
tracer=$!
window=$(xdotool search --sync --onlyvisible --name '^Zarvel Conversion Calculator$' | head -1)
pid=$(xdotool getwindowpid "$window")
# The start is over once its trace stands still; what comes after is the pastes'.
sleep 2
start_line=$(wc -l <"$work/trace")

paste_as() {
    # Offered as this type alone, as the selection of a browser or an editor of that kind: the
    # X primary selection, which a middle click pastes (Paste and Ctrl+V wait for text).
    xclip -selection primary -t "$1" -i "$2"
    xdotool windowactivate --sync "$window"
    # Into the notes, at the bottom of the window.
    xdotool mousemove --window "$window" 250 360 click 2
    sleep 2
    # Still answering: the window takes a key and the X server hears back from it.
    timeout 20 xdotool key --window "$window" ctrl+End Return ||
        fail "the window no longer answers after $1"
    kill -0 "$pid" 2>/dev/null || fail "the program ended after the paste of $1"
}
paste_as text/html "$work/page.html"

kill -TERM "$pid"
# Its exit as strace saw it (strace itself may wait on after the program has gone).
wait_for grep -q "^$pid +++ exited with" "$work/trace" || fail "SIGTERM did not end the program"
kill "$tracer" 2>/dev/null || true
status=$(sed -n "s/^$pid +++ exited with \([0-9]*\) +++$/\1/p" "$work/trace")
[ "$status" = 0 ] || fail "SIGTERM: exit status $status"
# Both pastes came in: SIGTERM wrote the notes to their recovery copy.
copy=$(find "$XDG_STATE_HOME" -name '*.rtf' | head -1)
[ -n "$copy" ] || fail "no recovery copy of the pasted notes"
notes=$("$build/tools/rtfconv/rtfconv" dump "$copy")
grep -q "pasted html" <<<"$notes" || fail "the HTML was not pasted"

tail -n +"$((start_line + 1))" "$work/trace" >"$work/pastes"
named=$(grep -E "\"($work/[^\"]*\.(png|css)|$work/passwd|/etc/passwd|/dev/zero)\"|sin_port=htons\($port\)" \
    "$work/pastes" || true)
[ -z "$named" ] || fail "opened or connected to what the pastes named:
$named"
echo "paste check: $(wc -l <"$work/pastes") calls traced during the pastes, none to what they named"
echo "paste check: passed"
