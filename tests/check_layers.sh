#!/usr/bin/env bash
# Fails when an include points up the layers: platform/ <- arith/ <-
# converter/ <- cli/, ui/, web/, with unbounded/ beside converter/ on arith/
# for cli/ and web/; and nothing below ui/ includes a Qt header.
# Usage: check_layers.sh SOURCE_DIR
set -euo pipefail
cd "$1"
status=0
allowed() {
  case $1 in
    platform) echo "platform" ;;
    arith) echo "platform arith" ;;
    converter) echo "platform arith converter" ;;
    unbounded) echo "platform arith unbounded" ;;
    cli) echo "platform arith converter unbounded cli" ;;
    ui) echo "platform arith converter ui" ;;
    web) echo "platform arith converter unbounded web" ;;
  esac
}
for layer in platform arith converter unbounded cli ui web; do
  ok=$(allowed "$layer")
  while IFS=: read -r file _ include; do
    target=$(sed -n 's/^#include "\([a-z_]*\)\/.*/\1/p' <<<"$include")
    [ -n "$target" ] || continue
    if ! grep -qw "$target" <<<"$ok"; then
      echo "$file: $include reaches $target/ from $layer/"
      status=1
    fi
  done < <(grep -Hn '^#include "' "$layer"/*.h "$layer"/*.cpp "$layer"/*/*.h "$layer"/*/*.cpp 2>/dev/null || true)
  if [ "$layer" != ui ]; then
    if grep -Hn '^#include <Q' "$layer"/*.h "$layer"/*.cpp "$layer"/*/*.h "$layer"/*/*.cpp 2>/dev/null; then
      echo "a Qt header below ui/ (above)"
      status=1
    fi
  fi
done
[ $status = 0 ] && echo "layers: ok"
exit $status
