#!/usr/bin/env bash
# The quick build of some folders that the README shows (ZARVEL_ONLY): each subset below is
# configured and built in a fresh temporary folder, so that no folder comes to need another
# that the build does not bring, and what the subset stands for is there at the end.
# usage: partial_build.sh SOURCE_DIR CMAKE
set -euo pipefail
source_dir=$1
cmake=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# subset|a file the build must have made (relative to the build folder)
subsets=(
    "rtf;rtfconv|tools/rtfconv/rtfconv"
    "calculator|tests/calculator/calculator_test"
    "conversion|tests/conversion/conversion_test"
    "scratchpad|tests/scratchpad/padwindow_test"
)
for entry in "${subsets[@]}"; do
    subset=${entry%%|*}
    made=${entry#*|}
    build="$work/${subset//;/_}"
    echo "ZARVEL_ONLY=$subset"
    "$cmake" -S "$source_dir" -B "$build" -DZARVEL_ONLY="$subset" >/dev/null
    "$cmake" --build "$build" -j2 >/dev/null
    test -x "$build/$made" || { echo "ZARVEL_ONLY=$subset did not make $made" >&2; exit 1; }
    rm -rf "$build"
done
