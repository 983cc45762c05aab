#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR), as a package build
# does, and checks what a desktop finds there: the executable, the menu
# entry, the icons at every size, the AppStream data and the manual page,
# each passing its validator, and the filter's message catalogue.
#
#   install_test.sh BUILD-DIR
set -euo pipefail
source "$(dirname "$0")/../tools/lib/testing.sh"
build=$(realpath "$1")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
id=org.quillmar.quillmar

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
share="$stage/usr/share"

[ -x "$stage/usr/bin/quillmar" ] || fail "no executable in usr/bin"
[ -x "$stage/usr/bin/quillmar-cipher" ] || fail "no filter in usr/bin"
desktop="$share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no menu entry"
desktop-file-validate "$desktop" || fail "the menu entry does not validate"
grep -q '^Exec=quillmar$' "$desktop" || fail "the menu entry does not start quillmar without a file"
grep -q '^Categories=Utility;' "$desktop" || fail "the menu entry is not under Utility"
grep -q "^Icon=$id\$" "$desktop" || fail "the menu entry does not name the icon"
echo "ok: the menu entry"

for size in 16 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "no ${size}-pixel icon"
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
echo "ok: the icons"

metainfo="$share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" | tee "$stage/validate.log"
grep -qE '^[EWIP]:' "$stage/validate.log" && fail "the AppStream data has findings"
echo "ok: the AppStream data"

zcat "$share/man/man1/quillmar.1.gz" | grep -q '^\.TH QUILLMAR 1' || fail "no manual page"
zcat "$share/man/man1/quillmar-cipher.1.gz" | grep -q '^\.TH QUILLMAR-CIPHER 1' ||
  fail "no manual page for the filter"
# Each manual page names the other, not a file the package does not ship.
see_also() { zcat "$share/man/man1/$1.1.gz" | sed -n '/^\.SH SEE ALSO/,/^\.SH/p'; }
see_also quillmar | grep -q '^\.BR quillmar-cipher (1)' || fail "quillmar(1) does not name quillmar-cipher(1)"
see_also quillmar-cipher | grep -q '^\.BR quillmar (1)' || fail "quillmar-cipher(1) does not name quillmar(1)"
see_also quillmar | grep -qi 'readme' && fail "quillmar(1) sends the reader to a README the package does not ship"
[ -f "$share/doc/quillmar/copyright" ] || fail "no licence"
echo "ok: the manual page and the licence"

# The filter's German messages, found from where it is installed.
catalogue="$share/locale/de/LC_MESSAGES/quillmar-cipher.mo"
[ -f "$catalogue" ] || fail "no German catalogue for the filter"
message=$(LANGUAGE=de LANG=C.UTF-8 "$stage/usr/bin/quillmar-cipher" -e 2>&1 </dev/null || true)
case "$message" in
  *"-k SCHLÜSSELWORT oder --keyword-file DATEI angeben"*) ;;
  *) fail "the installed filter does not speak German: $message" ;;
esac
echo "ok: the filter's messages in German"
echo "5 passed, 0 failed"
