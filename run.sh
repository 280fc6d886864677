#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the current directory
# (where it keeps its settings file, brimola.ini).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVEL_ONLY= >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target zarvel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "zarvel: no display to show the window on; run it under a virtual X server: xvfb-run -a $0" >&2
    exit 1
fi
exec "$here/build/src/shell/zarvel"
