#!/usr/bin/env bash
# Runs every benchmark program of the bench build (executables named bench_*).
set -uo pipefail
dir=${1:-build/bench}
status=0
for b in $(find "$dir" -type f -name 'bench_*' -perm -u+x | sort); do
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$b" || status=1
done
exit $status
