#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz build (executables named fuzz_*) for a bounded time each.
# Seeds come from fuzz/corpus/<target>/ when present; findings land in build/fuzz/findings/.
set -uo pipefail
dir=${1:-build/fuzz}
secs=${2:-60}
status=0
mkdir -p "$dir/findings"
for f in $(find "$dir" -type f -name 'fuzz_*' -perm -u+x | sort); do
  name=$(basename "$f")
  work="$dir/corpus/$name"
  mkdir -p "$work"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  echo "== $name for ${secs}s"
  "$f" -max_total_time="$secs" -artifact_prefix="$dir/findings/$name-" -print_final_stats=1 "$work" "${seeds[@]}" 2>&1 | grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|crash-|Done' || true
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
done
exit $status
