#!/usr/bin/env bash
# Builds the .deb from a build tree and checks its files and dependencies.
# Usage: check_deb.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
[ -n "$deb" ] || fail "no package made"

depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6gui6 fonts-ipafont-gothic; do
  grep -q "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = zunabi ] || fail "package is not named zunabi"

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/zunabi ./usr/bin/zunabi-cli ./usr/share/applications/org.zunabi.Zunabi.desktop \
         ./usr/share/metainfo/org.zunabi.Zunabi.metainfo.xml \
         ./usr/share/icons/hicolor/32x32/apps/org.zunabi.Zunabi.png \
         ./usr/share/icons/hicolor/128x128/apps/org.zunabi.Zunabi.png; do
  grep -q " $f\$" <<<"$contents" || fail "package lacks $f"
done
echo "package $(basename "$deb"): ok"
