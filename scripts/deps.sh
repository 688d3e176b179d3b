#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need, only when missing.
# Usage: scripts/deps.sh [build|test|bench|fuzz|run]
set -euo pipefail
want=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev libgl-dev fonts-wqy-microhei qt6-translations-l10n)
case "${1:-build}" in
  test)  want+=(libgtest-dev libgmock-dev srecord) ;;
  bench) want+=(libbenchmark-dev srecord xvfb xauth) ;;
  fuzz)  want+=(clang libclang-rt-14-dev) ;;
  run)   ;;
esac
missing=()
for p in "${want[@]}"; do
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# Another install holding the package manager's lock is waited for, APT_LOCK_TIMEOUT seconds (5
# minutes by default), instead of failing at once.
lock_wait=(-o "DPkg::Lock::Timeout=${APT_LOCK_TIMEOUT:-300}")
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
