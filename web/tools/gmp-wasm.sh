#!/usr/bin/env bash
# Builds GMP (with gmpxx) for wasm32 from Debian's source package, once per
# GMP version and set of flags, into a cache outside the clone, and prints
# the install prefix. A second run finds the prefix and returns at once.
set -euo pipefail

flags="-O2 -fwasm-exceptions"
configure_flags="--host=none --disable-assembly --enable-cxx --disable-shared --enable-static"
version=$(dpkg-query -W -f='${Version}' libgmp-dev 2>/dev/null || true)
[ -n "$version" ] || { echo "gmp-wasm: libgmp-dev is not installed (its version picks the source)" >&2; exit 1; }
emcc_version=$(NODE_PATH=/usr/share/nodejs emcc --version | head -n1)
key=$(printf '%s\n' "$flags" "$configure_flags" "$emcc_version" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zunabi
prefix=$cache/gmp-wasm-${version//[:+~]/_}-$key

if [ -f "$prefix/lib/libgmpxx.a" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/gmp-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "gmp-wasm: building GMP $version for wasm32 (once; this takes a while)" >&2

# The source package comes through a private sources list and state, so that
# the system's lists stay as they are.
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f"
  echo
done >"$work/apt/src.sources"
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/parts"
          -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
          -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
mkdir -p "$work/apt/parts"
mv "$work/apt/src.sources" "$work/apt/parts/src.sources"
apt-get "${apt_opts[@]}" -qq update >&2
(cd "$work" && apt-get "${apt_opts[@]}" -qq source "gmp=$version" >&2)
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'gmp-[0-9]*' | head -n1)
# Debian's tarball leaves out the manual; configure still wants its folder.
mkdir -p "$src/doc"
[ -f "$src/doc/Makefile.in" ] || printf 'all:\ninstall:\ncheck:\nclean:\ndistclean:\n%%:\n\t@:\n' >"$src/doc/Makefile.in"

export NODE_PATH=/usr/share/nodejs
(cd "$src" &&
 CFLAGS="$flags" CXXFLAGS="$flags" emconfigure ./configure $configure_flags --prefix="$prefix" >&2 &&
 emmake make -j"${JOBS:-2}" >&2 &&
 emmake make install DESTDIR="$work/stage" >&2)
rm -rf "$prefix"
mv "$work/stage$prefix" "$prefix"
echo "$prefix"
