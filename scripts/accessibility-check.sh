#!/usr/bin/env bash
# Starts the program under a private X server with the AT-SPI accessibility bus and prints its
# windows' accessible trees as a screen reader sees them (scripts/accessibility-tree.py): the
# main window and the calculation tape's.
# Installs what it needs (Debian packages). Not part of test.sh: it starts an X server.
set -euo pipefail
cd "$(dirname "$0")/.."
need=()
for pkg in xvfb at-spi2-core python3-pyatspi dbus-x11; do
    dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${need[@]}" >/dev/null
fi
build=${BUILD:-build}
[ -x "$build/src/shell/zarvel" ] || { echo "build the program first (./test.sh)" >&2; exit 2; }
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# The calculation tape's window opens with the main window, holding a short tape.
mkdir -p "$work/state/zarvel"
printf '[Defaults]\nShowTape=1\n' >"$work/brimola.ini"
printf 'zarvel calculation tape 1\n2 +\n3 =\n5\n' >"$work/state/zarvel/tape.txt"
# A display number no other server holds: Xvfb picks it and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(cat "$work/display")
export DISPLAY=$display QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
exec_dir=$(pwd)
dbus-run-session -- bash -c "
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 1
    (cd '$work' && HOME='$work' XDG_STATE_HOME='$work/state' '$exec_dir/$build/src/shell/zarvel' >/dev/null 2>&1 &)
    sleep 2
    /usr/bin/python3 '$exec_dir/scripts/accessibility-tree.py' zarvel
"
