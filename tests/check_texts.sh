#!/usr/bin/env bash
# Fails when a text the program says is written outside its catalogue: a
# string or character literal with a non-ASCII character in a source file
# below the window, other than the catalogues text/messages.cpp,
# text/tool_texts.cpp and text/working_texts.cpp.
# Usage: check_texts.sh SOURCE_DIR
set -euo pipefail
cd "$1"
export LC_ALL=C
status=0
for file in text/*.[ch]* notation/*.[ch]* floats/*.[ch]* conversion/*.[ch]* window_model/*.[ch]* fields/*.[ch]* any_size/*.[ch]* working/*.[ch]* reports/*.[ch]* cli/*.[ch]*; do
  case $file in text/messages.cpp | text/tool_texts.cpp | text/working_texts.cpp) continue ;; esac
  # Comments go first, so that a comment may quote a text; what is left of
  # each line is searched for a literal holding a byte above 0x7F.
  if perl -ne 'BEGIN { $in = 0 }
      s{/\*.*?\*/}{}g;
      if ($in) { if (s{^.*?\*/}{}) { $in = 0 } else { next } }
      if (s{/\*.*$}{}) { $in = 1 }
      s{//.*$}{} unless m{"[^"]*//};
      if (m{"(?:[^"\\]|\\.)*[\x80-\xff](?:[^"\\]|\\.)*"|\x27[^\x27]*[\x80-\xff][^\x27]*\x27}) {
          print "$ARGV:$.: $_"; $found = 1 }
      END { exit($found ? 0 : 1) }' "$file"; then
    status=1
  fi
done
[ $status = 0 ] && echo "texts: ok" || echo "texts of the program outside its catalogues (above)"
exit $status
