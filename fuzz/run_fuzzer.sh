#!/usr/bin/env bash
# Runs the fuzzer for a number of seconds from the seed corpus, keeping what
# it learns in WORK_DIR. Usage: run_fuzzer.sh FUZZER SECONDS WORK_DIR SEED_DIR
set -euo pipefail
fuzzer=$1 seconds=$2 work=$3 seeds=$4
mkdir -p "$work/corpus" "$work/findings"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
     -artifact_prefix="$work/findings/" "$work/corpus" "$seeds"
