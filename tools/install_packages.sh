#!/usr/bin/env bash
# Installs the Debian packages that `make run` (run) or `make test` (test)
# needs, checking first so that a machine that has them all is not slowed.
# The README's Commands section names each of these packages.
set -euo pipefail

run_packages=(cmake make g++ zlib1g-dev)
# GTKWave's converters check our waveform files; clang builds the fuzzer;
# clang-format checks the sources' style.
test_packages=("${run_packages[@]}" libgtest-dev libgmock-dev gtkwave clang
               libclang-rt-14-dev clang-format)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

is_installed() {
  # shellcheck disable=SC2016  # ${Status} is dpkg-query's field, not bash's.
  [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" == "install ok installed" ]]
}

missing=()
for package in "${wanted[@]}"; do
  is_installed "$package" || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || {
    echo "missing Debian packages: ${missing[*]} (install them as root)" >&2
    exit 1
  }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
