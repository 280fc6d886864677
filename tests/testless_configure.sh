#!/usr/bin/env bash
# The package's build without the tests (BUILD_TESTING off, the README's package recipe):
# configured in a fresh temporary folder with GoogleTest and Qt's Test module out of reach, it
# must configure, and hold the program, its icons and its data and nothing that tests.
# Configuring only: the program itself is built by every other build.
# usage: testless_configure.sh SOURCE_DIR CMAKE
set -euo pipefail
source_dir=$1
cmake=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" -S "$source_dir" -B "$work" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; exit 1; }
targets=$("$cmake" --build "$work" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p')
failed=0
for wanted in zarvel make_icons zarvel_icons zarvel_docs package; do
    grep -qx "$wanted" <<<"$targets" || { echo "FAIL: no target $wanted" >&2; failed=1; }
done
if grep -E '(_test|_bench|^windowdriver|^scripteddialogs|^calckeys|^padkeys|^rtfconv)$' <<<"$targets"; then
    echo "FAIL: the targets above test, measure or drive the program" >&2
    failed=1
fi
if [ -f "$work/CTestTestfile.cmake" ]; then
    echo "FAIL: tests were configured" >&2
    failed=1
fi
exit $failed
