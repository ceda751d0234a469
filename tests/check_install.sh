#!/usr/bin/env bash
# Installs the build into a scratch root as a package would, and checks what
# a desktop finds there. Usage: check_install.sh BUILD_DIR APP_ID ICON_PIXELS SIZE=PICTURE...
# where ICON_PIXELS is tests/icon_pixels and each SIZE=PICTURE a hand-made
# picture that the icon of that size must be.
set -euo pipefail
build=$1
app_id=$2
icon_pixels=$3
shift 3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
fail() { echo "FAIL: $*"; exit 1; }

for f in bin/zunabi bin/zunabi-cli; do
  [ -x "$usr/$f" ] || fail "$f is not installed as a program"
done
desktop=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no metainfo"
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
# Pedantic: not even a note may remain.
report=$(appstreamcli validate --pedantic --no-net "$metainfo") || fail "metainfo does not validate: $report"
grep -q "^[EWIP]:" <<<"$report" && fail "metainfo validation found: $report"
grep -q '^StartupNotify=true$' "$desktop" || fail "desktop entry lacks StartupNotify=true"

[ -f "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "no ${size}x${size} PNG icon"
done
# The small sizes are their hand-made pictures, and their navy lines stay
# dark: at least as many dark pixels as a ring of 2 x SIZE (the outline alone
# has some 2.8 x SIZE), where a rendering of the SVG at 16 pixels has none
# darker than #565657.
[ $# -gt 0 ] || fail "no hand-made icon pictures given"
for picture in "$@"; do
  size=${picture%%=*}
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  difference=$("$icon_pixels" same "$icon" "${picture#*=}") || fail "${size}x${size} icon is not its picture: $difference"
  dark=$("$icon_pixels" dark "$icon")
  [ "$dark" -ge $((size * 2)) ] || fail "${size}x${size} icon has $dark dark pixels"
done

# The desktop entry starts the installed program by the name it installs.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line names no installed program"
grep -q "^Icon=$app_id\$" "$desktop" || fail "Icon does not name the installed icon"

for page in zunabi zunabi-cli; do
  man=$usr/share/man/man1/$page.1
  [ -f "$man" ] || [ -f "$man.gz" ] || fail "no manual page $page(1)"
  # The pages hold Japanese, which groff has glyphs for in a UTF-8 locale
  # only; C.UTF-8 is on every Debian system, whatever the caller has set.
  warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$(ls "$man"*)" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man --warnings for $page(1): $warnings"
done

completion=$usr/share/bash-completion/completions/zunabi-cli
[ -f "$completion" ] || fail "no bash completion"
completed=$(bash -c 'source "$1"; COMP_WORDS=(zunabi-cli --to 3); COMP_CWORD=2; _zunabi_cli; echo "${COMPREPLY[*]}"
                     COMP_WORDS=(zunabi-cli --st); COMP_CWORD=1; _zunabi_cli; echo "${COMPREPLY[*]}"' _ "$completion")
[ "$completed" = $'3 30 31 32 33 34 35 36\n--strict' ] || fail "completion offered: $completed"

for f in copyright changelog.gz; do
  [ -f "$usr/share/doc/zunabi/$f" ] || fail "no /usr/share/doc/zunabi/$f"
done
# First lines without head, which under pipefail could fail the writer.
version=$("$usr/bin/zunabi-cli" --version)
version=${version%%$'\n'*}
grep -q "version=\"${version#zunabi-cli }\"" "$metainfo" || fail "metainfo has no release for $version"
changelog=$(zcat "$usr/share/doc/zunabi/changelog.gz")
[[ ${changelog%%$'\n'*} == *"(${version#zunabi-cli })"* ]] || fail "changelog does not start with $version"

out=$("$usr/bin/zunabi-cli" --to 16 "123456.48'428571")
[ "$out" = "1E240.7'BFA2608C6F2D593" ] || fail "installed zunabi-cli printed $out"

# The window starts and keeps running until it is closed.
set +e
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 timeout 3 "$usr/bin/zunabi" 2>/dev/null
status=$?
set -e
[ "$status" = 124 ] || fail "installed zunabi ended with status $status before it was closed"

# It takes no options: Qt's own, such as -platform NAME, are not read.
set +e
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 timeout 3 "$usr/bin/zunabi" -platform no-such-platform \
  -reverse 2>/dev/null
status=$?
set -e
[ "$status" = 124 ] || fail "zunabi given Qt's -platform option ended with status $status"

echo "installed tree: ok"
