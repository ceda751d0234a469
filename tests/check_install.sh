#!/usr/bin/env bash
# Installs the build into a scratch root as a package would, and checks what
# a desktop finds there. Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
fail() { echo "FAIL: $*"; exit 1; }

for f in bin/zunabi bin/zunabi-cli; do
  [ -x "$usr/$f" ] || fail "$f is not installed as a program"
done
desktop=$usr/share/applications/org.zunabi.Zunabi.desktop
metainfo=$usr/share/metainfo/org.zunabi.Zunabi.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no metainfo"
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "metainfo does not validate"

for size in 32 128; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/org.zunabi.Zunabi.png
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "no ${size}x${size} PNG icon"
done

# The desktop entry starts the installed program by the name it installs.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line names no installed program"
grep -q '^Icon=org.zunabi.Zunabi$' "$desktop" || fail "Icon does not name the installed icon"

out=$("$usr/bin/zunabi-cli" --to 16 "123456.48'428571")
[ "$out" = "1E240.7'BFA2608C6F2D593" ] || fail "installed zunabi-cli printed $out"

# The window starts and keeps running until it is closed.
set +e
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 timeout 3 "$usr/bin/zunabi" 2>/dev/null
status=$?
set -e
[ "$status" = 124 ] || fail "installed zunabi ended with status $status before it was closed"

echo "installed tree: ok"
