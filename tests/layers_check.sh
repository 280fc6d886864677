#!/usr/bin/env bash
# The layers of the source tree (README, "Source layout"), checked on the includes: a library
# uses only those below it. Prints every include that breaks the rule and fails if there is one.
# usage: layers_check.sh SOURCE_DIR
set -uo pipefail
cd "$1/src" || exit 2
status=0
# forbid FOLDERS PATTERN WHY: no file in FOLDERS includes a project header matching PATTERN.
forbid() {
    local folders=$1 pattern=$2 why=$3 found
    # shellcheck disable=SC2086
    found=$(grep -rnE "^#include \"($pattern)" $folders --include='*.h' --include='*.cpp' || true)
    if [ -n "$found" ]; then
        echo "$why:"
        echo "$found"
        status=1
    fi
}
forbid "common" "calculator/|conversion/|scratchpad/|shell/|widgets/|rtf/" \
    "common is the bottom layer"
forbid "rtf" "calculator/|conversion/|scratchpad/|shell/|widgets/" \
    "the codec knows no window and no area"
forbid "widgets" "calculator/|conversion/|scratchpad/|shell/|rtf/" \
    "the layer over Qt knows no area and no codec"
forbid "calculator conversion scratchpad" "shell/" "an area never includes the shell"
forbid "calculator conversion" "scratchpad/" "the calculator and the conversions know no Scratchpad"
forbid "calculator" "conversion/" "the conversions use the calculator, not the other way"
# The engines are plain C++: no Qt, no widgets, only common and the calculator engine.
engines="calculator/calculator.h calculator/calculator.cpp calculator/tape.h calculator/tape.cpp
    conversion/conversion.h conversion/conversion.cpp"
# shellcheck disable=SC2086
found=$(grep -nE '^#include <Q|^#include "(widgets|rtf|scratchpad|shell)/|^#include "calculator/calcpanel|^#include "conversion/convpanel' $engines || true)
if [ -n "$found" ]; then
    echo "the engines are free of Qt and of the window:"
    echo "$found"
    status=1
fi
exit $status
