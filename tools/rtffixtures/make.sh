#!/usr/bin/env bash
# Regenerates the writer-made RTF files in tests/data/rtf from the source documents in
# tests/data/rtf/sources (the long document from long_document.py, which also writes its
# expected result). Needs LibreOffice and pandoc (Debian: libreoffice-writer-nogui, pandoc);
# the tests only read the committed results. The other .expected.json files are written by hand
# from the sources: after changing a source, update its expectation to say what it now holds.
# LibreOffice may number the fonts differently from run to run; the documents stay the same.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=$(cd "$here/../../tests/data/rtf" && pwd)
src=$data/sources

for tool in soffice pandoc python3; do
    command -v "$tool" >/dev/null || {
        echo "make.sh: $tool not found (apt-get install libreoffice-writer-nogui pandoc)" >&2
        exit 1
    }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/out"
# A profile of its own, so neither a running LibreOffice nor the user's settings take part.
lo() { soffice -env:UserInstallation="file://$work/profile" --headless "$@" >/dev/null 2>&1; }

python3 "$here/long_document.py" "$work/lo_long.fodt" "$data/lo_long.rtf.expected.json"
lo --convert-to rtf --outdir "$work/out" "$src"/lo_*.fodt "$work/lo_long.fodt"
lo --infilter="HTML (StarWriter)" --convert-to rtf --outdir "$work/out" "$src"/lo_*.html
for f in "$src"/pandoc_*.md "$src"/pandoc_*.html; do
    name=$(basename "${f%.*}")
    pandoc -f "$([ "${f##*.}" = md ] && echo markdown || echo html)" -t rtf -s \
        -o "$work/out/$name.rtf" "$f"
done

status=0
for f in "$work"/out/*.rtf; do
    name=$(basename "$f")
    cp "$f" "$data/$name"
    echo "$name: $(wc -c <"$f") bytes"
    [ -f "$data/$name.expected.json" ] || {
        echo "make.sh: $name has no $name.expected.json yet" >&2
        status=1
    }
done
exit $status
