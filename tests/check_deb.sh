#!/usr/bin/env bash
# Builds the .deb from a build tree and checks its files, its dependencies
# and what lintian says of it. Usage: check_deb.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
[ -n "$deb" ] || fail "no package made"

depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6gui6 fonts-vlgothic; do
  grep -q "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
grep -q qt6-translations-l10n <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends lacks the Qt translations"
[ "$(dpkg-deb -f "$deb" Package)" = zunabi ] || fail "package is not named zunabi"
# Not through head: under pipefail, a writer cut short by it fails the script.
description=$(dpkg-deb -f "$deb" Description)
synopsis=${description%%$'\n'*}
[ "${#synopsis}" -lt 80 ] || fail "synopsis of ${#synopsis} characters"

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/zunabi ./usr/bin/zunabi-cli ./usr/share/applications/$app_id.desktop \
         ./usr/share/metainfo/$app_id.metainfo.xml \
         ./usr/share/icons/hicolor/16x16/apps/$app_id.png \
         ./usr/share/icons/hicolor/256x256/apps/$app_id.png \
         ./usr/share/icons/hicolor/scalable/apps/$app_id.svg \
         ./usr/share/man/man1/zunabi.1.gz ./usr/share/man/man1/zunabi-cli.1.gz \
         ./usr/share/bash-completion/completions/zunabi-cli \
         ./usr/share/doc/zunabi/copyright ./usr/share/doc/zunabi/changelog.gz; do
  grep -q " $f\$" <<<"$contents" || fail "package lacks $f"
done

# Neither an error nor a warning; overrides, if any, ship in the package.
tags=$(lintian --fail-on none "$deb" | grep -E '^[EW]: ' || true)
[ -z "$tags" ] || fail "lintian: $tags"
echo "package $(basename "$deb"): ok"
