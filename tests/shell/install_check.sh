#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree: exactly the expected files,
# icons of their sizes, a valid desktop entry and AppStream metadata, a readable manual page,
# and the installed program answering from another directory.
# Usage: install_check.sh BUILD_DIR CMAKE VERSION
set -euo pipefail
build=$1 cmake=$2 version=$3

. "$(dirname "$0")/need_tools.sh"
need_tools desktop-file-validate appstreamcli file gzip

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
    cat "$tmp/install.log" >&2
    exit 1
}

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

sizes=(16 32 48 64 128 256)
expected=(
    bin/zarvel
    share/applications/zarvel.desktop
    share/doc/zarvel/changelog.gz
    share/doc/zarvel/copyright
    share/icons/hicolor/scalable/apps/zarvel.svg
    share/man/man1/zarvel.1.gz
    share/metainfo/zarvel.metainfo.xml
    share/zarvel/brimola.hlp
)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/zarvel.png")
done
for guide in "$build"/src/shell/brimola_*.hlp; do
    [ -e "$guide" ] && expected+=("share/zarvel/$(basename "$guide")")
done
languages=()
for qm in "$build"/src/shell/translations/zarvel_*.qm; do
    expected+=("share/zarvel/translations/$(basename "$qm")")
    language=$(basename "$qm" .qm)
    languages+=("${language#zarvel_}")
done
[ ${#languages[@]} -ge 20 ] || fail "only ${#languages[@]} translations were built"
actual=$(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
[ "$actual" = "$wanted" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

[ -x "$prefix/bin/zarvel" ] || fail "bin/zarvel is not executable"
for size in "${sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/zarvel.png
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
grep -q '<svg ' "$prefix/share/icons/hicolor/scalable/apps/zarvel.svg" || fail "the SVG icon"

desktop-file-validate "$prefix/share/applications/zarvel.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/zarvel.metainfo.xml" ||
    fail "AppStream metadata"
# The menus' and software centres' texts in every shipped language.
for language in "${languages[@]}"; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$prefix/share/applications/zarvel.desktop" ||
            fail "the desktop entry has no $key[$language]"
    done
    for tag in name summary keyword; do
        grep -q "<$tag xml:lang=\"$language\">" "$prefix/share/metainfo/zarvel.metainfo.xml" ||
            fail "the metadata has no $tag in $language"
    done
done
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/zarvel.metainfo.xml" ||
    fail "the metadata's release is not $version"

gzip -t "$prefix/share/man/man1/zarvel.1.gz" || fail "manual page compression"
gzip -dc "$prefix/share/man/man1/zarvel.1.gz" | grep -q "^\.TH ZARVEL 1 .*\"zarvel $version\"" ||
    fail "manual page header"

gzip -dc "$prefix/share/doc/zarvel/changelog.gz" | head -n 1 | grep -q "^zarvel ($version) " ||
    fail "the changelog's first entry is not $version"

mkdir "$tmp/elsewhere"
answer=$(cd "$tmp/elsewhere" && HOME="$tmp/elsewhere" "$prefix/bin/zarvel" --version | head -n 1)
[ "$answer" = "zarvel (Zarvel Conversion Calculator) $version" ] ||
    fail "installed zarvel --version said: $answer"

# The installed program finds its translations: its help in every language, not in English.
english=$(cd "$tmp/elsewhere" && HOME="$tmp/elsewhere" LANGUAGE=en "$prefix/bin/zarvel" --help)
for language in "${languages[@]}"; do
    said=$(cd "$tmp/elsewhere" && HOME="$tmp/elsewhere" LANGUAGE=$language "$prefix/bin/zarvel" --help)
    [ -n "$said" ] && [ "$said" != "$english" ] || fail "zarvel --help under LANGUAGE=$language is English"
done

exit $failed
