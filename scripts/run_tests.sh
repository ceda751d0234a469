#!/usr/bin/env bash
# Runs the CTest suites of each build tree given, then one line that counts
# them all: "tests: N passed, M failed" (and ", K skipped" where some were).
# Fails when any tree failed. Usage: run_tests.sh JOBS BUILD_DIR...
set -uo pipefail
jobs=$1
shift
passed=0 failed=0 skipped=0 status=0
for dir in "$@"; do
  junit=$(realpath "$dir")/ctest-results.xml
  rm -f "$junit"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --output-junit "$junit" || status=1
  if [ ! -f "$junit" ]; then
    echo "no results from $dir"
    status=1
    continue
  fi
  # The suite's own totals, from the first <testsuite ...> element.
  suite=$(tr '\n\t' '  ' <"$junit" | grep -m1 -o '<testsuite [^>]*>')
  count() { sed -n "s/.* $1=\"\([0-9]*\)\".*/\1/p" <<<"$suite"; }
  tests=$(count tests) fails=$(count failures) skips=$(($(count skipped) + $(count disabled)))
  passed=$((passed + tests - fails - skips))
  failed=$((failed + fails))
  skipped=$((skipped + skips))
done
line="tests: $passed passed, $failed failed"
[ "$skipped" -gt 0 ] && line="$line, $skipped skipped"
echo "$line"
[ "$failed" -eq 0 ] || status=1
exit $status
