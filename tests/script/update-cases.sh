#!/bin/sh
# Rewrites the expected lines of tests/script/cases/*.cases from the checker's output.
# Review the difference (git diff tests/script/cases) before committing it.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build/test}
cmake --build "$build" -j2 --target test_script
HANU_UPDATE_CASES=1 "$build/tests/test_script" --gtest_filter='Checker/GoldenCases.*'
git -C "$root" diff --stat -- tests/script/cases
