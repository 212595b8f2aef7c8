#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers on, runs every test, then
# builds the fuzz targets and runs each briefly on its seeds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHANU_SANITIZE=ON >/dev/null
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
# The fuzz targets, built with clang, each for a few seconds on its seeds.
"$root/scripts/fuzz-smoke.sh"
