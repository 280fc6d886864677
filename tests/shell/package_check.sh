#!/usr/bin/env bash
# Makes the Debian package with CPack into a temporary folder and checks its control fields,
# its files and, unpacked, its program.
# Usage: package_check.sh BUILD_DIR CPACK VERSION [unhardened]
# "unhardened": a build made without the hardening flags on purpose (sanitizers); lintian's
# hardening tags are not counted then.
set -euo pipefail
build=$1 cpack=$2 version=$3 hardened=${4:-hardened}

. "$(dirname "$0")/need_tools.sh"
need_tools dpkg-deb dpkg-shlibdeps file lintian readelf

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log" >&2
    exit 1
}
deb=$tmp/zarvel_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no package $deb:" >&2; ls "$tmp" >&2; exit 1; }

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

[ "$(dpkg-deb -f "$deb" Package)" = zarvel ] || fail "Package: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version: $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
# Computed from the program's libraries, and the platform plugins no link shows.
for dependency in libc6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $depends"
done
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/zarvel ./usr/share/zarvel/brimola.hlp ./usr/share/applications/zarvel.desktop \
    ./usr/share/metainfo/zarvel.metainfo.xml ./usr/share/man/man1/zarvel.1.gz \
    ./usr/share/doc/zarvel/copyright ./usr/share/icons/hicolor/scalable/apps/zarvel.svg \
    ./usr/share/icons/hicolor/16x16/apps/zarvel.png ./usr/share/icons/hicolor/256x256/apps/zarvel.png; do
    grep -qxF "$path" <<<"$files" || fail "the package lacks $path"
done

# Lintian with every tag shown, the pedantic ones too: none at all.
suppress=()
[ "$hardened" = unhardened ] && suppress=(--suppress-tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-relro,hardening-no-pie)
lintian -EvIL +pedantic "${suppress[@]}" "$deb" >"$tmp/lintian.log" 2>&1 || true
if grep -E '^[EWIPXCO]: ' "$tmp/lintian.log" >&2; then fail "lintian tags (above)"; fi

# The copyright file is machine-readable (DEP-5), with the licence in full.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/zarvel/copyright)
[ "$(head -n 1 <<<"$copyright")" = \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "copyright is not machine-readable: $(head -n 1 <<<"$copyright")"
grep -qx 'Files: \*' <<<"$copyright" || fail "copyright has no Files: * paragraph"
grep -qx 'License: Expat' <<<"$copyright" || fail "copyright names no Expat licence"
grep -qx ' THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR' <<<"$copyright" ||
    fail "copyright lacks the licence's text"

dpkg-deb -x "$deb" "$tmp/root"
file -b "$tmp/root/usr/bin/zarvel" | grep -q ', stripped' || fail "the program is not stripped"
sections=$(readelf -SW "$tmp/root/usr/bin/zarvel")
grep -qE '\.comment|\] \.note ' <<<"$sections" && fail "the program keeps .comment or .note"
mkdir "$tmp/elsewhere"
answer=$(cd "$tmp/elsewhere" && HOME="$tmp/elsewhere" "$tmp/root/usr/bin/zarvel" --version | head -n 1)
[ "$answer" = "zarvel (Zarvel Conversion Calculator) $version" ] ||
    fail "the packaged zarvel --version said: $answer"

exit $failed
