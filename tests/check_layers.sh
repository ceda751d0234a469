#!/usr/bin/env bash
# Fails when an include points up the layers, and when a Qt header appears
# below ui/. The layers, each allowed what it names:
#   text/ <- notation/ <- conversion/ <- window_model/ <- fields/ <- ui/
#                         conversion/ <- any_size/ <- working/ <- cli/, web/
#            notation/ <- floats/ <- cli/, web/
#   floats/ and any_size/ <- reports/ <- cli/, web/
# with cli/ and web/ reaching window_model/ and fields/ too. The window's
# side never reaches any_size/: it links no big numbers.
# Usage: check_layers.sh SOURCE_DIR
set -euo pipefail
cd "$1"
status=0
allowed() {
  case $1 in
    text) echo "text" ;;
    notation) echo "text notation" ;;
    floats) echo "text notation floats" ;;
    conversion) echo "text notation conversion" ;;
    window_model) echo "text notation conversion window_model" ;;
    fields) echo "text notation conversion window_model fields" ;;
    any_size) echo "text notation conversion any_size" ;;
    working) echo "text notation conversion any_size working" ;;
    reports) echo "text notation floats conversion any_size reports" ;;
    cli) echo "text notation floats conversion window_model fields any_size working reports cli" ;;
    ui) echo "text notation conversion window_model fields ui" ;;
    web) echo "text notation floats conversion window_model fields any_size working reports web" ;;
  esac
}
for layer in text notation floats conversion window_model fields any_size working reports cli ui web; do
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
