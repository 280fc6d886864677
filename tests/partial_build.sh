#!/usr/bin/env bash
# The quick build of some folders that the README shows: it configures and builds in a fresh
# temporary folder, so that no folder comes to need another it does not bring.
# usage: partial_build.sh SOURCE_DIR CMAKE
set -euo pipefail
source_dir=$1
cmake=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" -S "$source_dir" -B "$work" -DZARVEL_ONLY="rtf;rtfconv" >/dev/null
"$cmake" --build "$work" -j2 >/dev/null
test -x "$work/tools/rtfconv/rtfconv"
