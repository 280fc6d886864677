#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# A machine that already has them installs nothing.
set -euo pipefail

# poppler-utils: the printing tests read the printed PDFs back with pdftotext and pdfinfo.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev fonts-liberation locales
    poppler-utils
    # The translations: lupdate and lrelease with their CMake functions, Qt's own translations,
    # and a face for Chinese, Japanese and Korean so that the check of their captions measures
    # real glyphs.
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei
    # The installation's checks and the Debian package: desktop entry and AppStream validators,
    # dpkg-shlibdeps for the package's dependencies, file for CPack and the icon sizes, lintian
    # for the package's check against Debian's policy.
    desktop-file-utils appstream dpkg-dev file gzip lintian
    # The recovery check drives the real window under a private X server with real keys.
    xvfb xdotool openbox)
[ "${ZARVEL_SETUP_EXTRA:-}" ] && read -r -a extra <<<"$ZARVEL_SETUP_EXTRA" && packages+=("${extra[@]}")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; elif command -v sudo >/dev/null; then sudo "$@"; else
        echo "setup: need root to run: $*" >&2
        return 1
    fi
}

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The display rules are tested under a German locale, which uses a decimal comma.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    if [ -f /etc/locale.gen ]; then
        as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen || true
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null || true
        as_root locale-gen >/dev/null || echo "setup: could not generate de_DE.UTF-8; its test will be skipped" >&2
    fi
fi
