#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# --sanitize: the same in build-sanitize, with AddressSanitizer and UBSan (ZARVEL_SANITIZE).
set -euo pipefail
cd "$(dirname "$0")"
build=build
flags=(-DZARVEL_SANITIZE=OFF)
args=()
for arg in "$@"; do
    if [ "$arg" = --sanitize ]; then
        build=build-sanitize
        flags=(-DZARVEL_SANITIZE=ON)
    else
        args+=("$arg")
    fi
done
scripts/setup.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVEL_ONLY= "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "${args[@]}"
