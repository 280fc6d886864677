#!/usr/bin/env bash
# Prints a generated multi-page note on a real print system and checks what comes out.
#
# Installs CUPS and its PDF printer (Debian's cups and printer-driver-cups-pdf), starts cupsd
# unless it runs already, adds the PDF queue ZarvelPDF as the default printer, then opens the
# note in padkeys and chooses Print, with no Print Setup before it, and checks the PDF that
# cups-pdf writes: more than one page, every paragraph's text in order, the pages filled from
# the printable area's top-left corner, the job's title.
# Not part of test.sh: it installs packages and starts a system service. Needs root (or sudo).
# ZARVEL_BUILD names the build folder (default: build); padkeys is built there if missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZARVEL_BUILD:-build}
queue=ZarvelPDF
paragraphs=150
# The check talks to the local scheduler, whatever the caller's environment says.
unset CUPS_SERVER

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; elif command -v sudo >/dev/null; then sudo "$@"; else
        echo "cups-check: need root to run: $*" >&2
        return 1
    fi
}
fail() {
    echo "cups-check: FAILED: $*" >&2
    exit 1
}

echo "== packages"
ZARVEL_SETUP_EXTRA="cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils" scripts/setup.sh
dpkg-query -W -f='${Package} ${Version}\n' cups printer-driver-cups-pdf poppler-utils

echo "== scheduler"
if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    # cupsd puts itself in the background; without systemd nothing else starts it.
    as_root cupsd
    for _ in $(seq 50); do
        lpstat -r 2>/dev/null | grep -q 'is running' && break
        sleep 0.2
    done
fi
lpstat -r

echo "== queue"
ppd=$(lpinfo -m | awk '/CUPS-PDF/ { print $1; exit }')
[ -n "$ppd" ] || fail "CUPS knows no CUPS-PDF driver (lpinfo -m)"
as_root lpadmin -p "$queue" -E -v cups-pdf:/ -m "$ppd"
# CUPS turns the PDF that Qt sends into PostScript for cups-pdf. Its default renderer
# (Ghostscript's ps2write) keeps the look but loses which character each glyph is, so the text
# could not be read back from the result; pdftocairo keeps it.
as_root lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo
as_root lpadmin -d "$queue"
lpstat -v "$queue"
lpstat -d
lpstat -d | grep -q ": $queue\$" || fail "$queue is not the default printer"

echo "== padkeys"
if [ ! -x "$build/tools/padkeys/padkeys" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target padkeys -j"$(nproc)" >/dev/null
fi
padkeys=$PWD/$build/tools/padkeys/padkeys

work=$(mktemp -d /tmp/zarvel-cups.XXXXXX)
note=$work/cups-note.rtf
{
    printf '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs24\n'
    for i in $(seq -f '%03g' "$paragraphs"); do
        printf 'Paragraph %s of the CUPS check: the quick brown fox jumps over the lazy dog.\\par\n' "$i"
    done
    printf '}\n'
} >"$note"
marker=$work/marker
touch "$marker"
sleep 1 # cups-pdf's file must be newer than the marker

printf 'answer open %s\nmenu opene\nmenu printe\n' "$note" | "$padkeys" --dir "$work" >"$work/padkeys.out"
# Each line: the step, then what the window showed; the editor's text is left out here.
sed -e 's/"text":"[^"]*",//' -e 's/,"tools".*$/}/' "$work/padkeys.out"
grep -q '"step":"menu printe".*"errors":\[\]' "$work/padkeys.out" || fail "Print reported an error"

echo "== job"
# cups-pdf writes to the Out folder of /etc/cups/cups-pdf.conf (the user's ~/PDF by default,
# its spool's ANONYMOUS folder for others): the new PDF under any of them is the job's.
pdf=
for _ in $(seq 120); do
    pdf=$(find /root/PDF "${HOME:-/root}/PDF" /var/spool/cups-pdf -name '*.pdf' -newer "$marker" \
        2>/dev/null | head -n 1 || true)
    if [ -n "$pdf" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; then break; fi
    sleep 0.5
done
[ -n "$pdf" ] || fail "no PDF from cups-pdf after 60 s (see /var/log/cups/error_log)"
# The newest completed job and its name (only its owner may read the name).
job=$(lpstat -W completed -o "$queue" | awk 'NR == 1 { sub(/.*-/, "", $1); print $1 }')
cat >"$work/job.test" <<'END'
{
    NAME "The job's attributes"
    OPERATION Get-Job-Attributes
    GROUP operation-attributes-tag
    ATTR charset attributes-charset utf-8
    ATTR language attributes-natural-language en
    ATTR uri printer-uri $uri
    ATTR integer job-id $job
    ATTR name requesting-user-name $user
    STATUS successful-ok
}
END
attributes=$(ipptool -tv -d job="$job" "ipp://localhost/printers/$queue" "$work/job.test")
state=$(sed -n 's/^ *job-state (enum) = //p' <<<"$attributes" | head -n 1)
name=$(sed -n 's/^ *job-name ([a-zA-Z]*) = //p' <<<"$attributes" | head -n 1)
echo "job $queue-$job: $state, titled $name"
echo "PDF: $pdf"
pdfinfo "$pdf" | grep -E '^(Title|Creator|Producer|Pages|Page size):'

echo "== checks"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" -ge 2 ] || fail "$pages page(s) for $paragraphs paragraphs"
echo "pages: $pages"

pdftotext -layout "$pdf" "$work/printed.txt"
grep -o 'Paragraph [0-9]\{3\} of the CUPS check: the quick brown fox jumps over the lazy dog\.' \
    "$work/printed.txt" | awk '{ print $2 }' >"$work/printed.numbers"
seq -f '%03g' "$paragraphs" >"$work/expected.numbers"
cmp -s "$work/printed.numbers" "$work/expected.numbers" ||
    fail "the paragraphs printed are not 001..$paragraphs in order: $(diff "$work/expected.numbers" "$work/printed.numbers" | head -n 5 | tr '\n' ' ')"
echo "text: all $paragraphs paragraphs, whole and in order"
for page in $(seq "$pages"); do
    echo "page $page: $(pdftotext -f "$page" -l "$page" "$pdf" - | grep -c '^Paragraph ' || true) paragraphs"
done
# cups-pdf's printable area is the whole sheet (its PPD's ImageableArea): the notes start at
# its top-left corner, and every page but the last is filled to its end.
pdftotext -bbox "$pdf" "$work/words.html"
awk -v pages="$pages" '
    /<page / { page++; match($0, /height="[0-9.]+"/); height = substr($0, RSTART + 8, RLENGTH - 9) }
    /<word / {
        match($0, /xMin="[0-9.]+"/); x = substr($0, RSTART + 6, RLENGTH - 7)
        match($0, /yMin="[0-9.]+"/); y = substr($0, RSTART + 6, RLENGTH - 7)
        match($0, /yMax="[0-9.]+"/); bottom[page] = substr($0, RSTART + 6, RLENGTH - 7)
        if (!seen[page]++) { top[page] = y; left[page] = x }
        line = bottom[page] - y
    }
    /<\/page>/ { printf "page %d: text from (%.1f, %.1f) to %.1f of %.1f pt\n", page, left[page], top[page], bottom[page], height
                  if (left[page] > 3 || top[page] > 3) bad = bad " page " page " does not start at the top-left;"
                  if (page < pages && bottom[page] < height - 2 * line) bad = bad " page " page " is not filled;" }
    END { if (bad != "") { print "FAILED:" bad; exit 1 } }
' "$work/words.html" || fail "the pages are not filled from the printable area's top-left"

[ "$state" = completed ] || fail "job $queue-$job is $state"
[ "$name" = "$note" ] || fail "the job is titled \"$name\", not the document's name \"$note\""
echo "job title: $name"
# cups-pdf copies the title from the PostScript's %%Title comment, parentheses included.
title=$(pdfinfo "$pdf" | sed -n 's/^Title: *//p')
[ "$title" = "$note" ] || [ "$title" = "($note)" ] ||
    fail "the PDF's title is \"$title\", not the document's name \"$note\""
echo "PDF title: $title"
echo "cups-check: PASSED"
