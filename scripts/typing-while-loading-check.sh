#!/usr/bin/env bash
# Opens a formatted note of 40,000 paragraphs with `zarvel FILE` under a private X server and,
# while it is still loading, presses Ctrl+End and types "NOTE5" with real key events, a key every
# 100 ms; then saves with Ctrl+S and checks that the file on disk is the note plus exactly
# "NOTE5" at its end. Installs what it needs (Debian packages). Not part of test.sh: it starts an
# X server. Exit status 0 when the check holds.
set -euo pipefail
cd "$(dirname "$0")/.."
need=()
for pkg in xvfb xdotool openbox; do
    dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${need[@]}" >/dev/null
fi
build=${BUILD:-build}
for program in src/shell/zarvel tools/rtfconv/rtfconv; do
    [ -x "$build/$program" ] || { echo "build the program first (./test.sh)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
note=$work/notes.rtf

# The note: every paragraph in several faces, sizes and colours.
python3 - "$note" <<'EOF'
import sys
with open(sys.argv[1], "w") as out:
    out.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
              "{\\colortbl;\\red200\\green0\\blue0;}\n")
    for i in range(40000):
        out.write(f"{{\\b Paragraph {i} of the notes:}} {{\\i some words in italics,}} "
                  f"{{\\cf1 a few in red}} {{\\f1\\fs28 and bigger,}} "
                  "then the rest of the line in the plain face.\\par\n")
    out.write("}")
EOF

# A display number no other server holds: Xvfb picks it and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(cat "$work/display")
export DISPLAY=$display
openbox >/dev/null 2>&1 &
sleep 0.5
(cd "$work" && HOME=$work XDG_STATE_HOME=$work/state "$OLDPWD/$build/src/shell/zarvel" "$note" >/dev/null 2>&1 &)
window=$(xdotool search --sync --onlyvisible --class zarvel | head -1)
xdotool windowactivate --sync "$window"
# At once, while the rest of the note is still coming in.
xdotool key --window "$window" ctrl+End
xdotool type --window "$window" --delay 100 NOTE5
sleep 0.5
xdotool key --window "$window" ctrl+s
sleep 2

"$build/tools/rtfconv/rtfconv" dump "$note" | python3 -c '
import json, sys
paragraphs = [p["text"] for p in json.load(sys.stdin)["paragraphs"]]
expected = [f"Paragraph {i} of the notes: some words in italics, a few in red and bigger, "
            "then the rest of the line in the plain face." for i in range(40000)]
expected[-1] += "NOTE5"
if paragraphs[-1] == "":
    paragraphs.pop()
if paragraphs == expected:
    print("typing while loading: the saved note is the file plus NOTE5 at its end")
    sys.exit(0)
wrong = [i for i, (a, b) in enumerate(zip(paragraphs, expected)) if a != b]
print(f"typing while loading: FAILED: {len(paragraphs)} paragraphs, {len(wrong)} differ, first: "
      + "; ".join(f"{i}: {paragraphs[i]!r}" for i in wrong[:5]))
sys.exit(1)
'
