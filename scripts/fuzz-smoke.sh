#!/usr/bin/env bash
# Builds every fuzz target with clang and runs each for a few seconds on its seeds in
# fuzz/corpus/<target>/. A target that does not build, has no seeds, or finds a crash, a
# leak, a hang or a failed expectation fails the run; its input is kept under
# build/fuzz/artifacts/. FUZZ_SECONDS sets the time per target (default 5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
seconds=${FUZZ_SECONDS:-5}
# An input that runs longer than this is a hang.
timeout_seconds=25

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DHANU_FUZZ=ON \
    -DHANU_TESTS=OFF -DHANU_BENCH=OFF -DHANU_GUI=OFF >/dev/null
cmake --build "$build" --target hanu_fuzz

artifacts="$build/artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for source in "$root"/fuzz/*.cpp; do
    name=$(basename "$source" .cpp)
    seeds="$root/fuzz/corpus/$name"
    if [ ! -d "$seeds" ] || [ -z "$(ls -A "$seeds")" ]; then
        echo "fuzz_$name: no seeds in fuzz/corpus/$name"
        failed+=("$name")
        continue
    fi
    # New inputs go to a scratch folder: the seeds stay as they are.
    mkdir -p "$work/$name"
    log="$work/$name.log"
    if (cd "$work" && "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout="$timeout_seconds" \
            -artifact_prefix="$artifacts/$name-" "$work/$name" "$seeds") >"$log" 2>&1; then
        echo "fuzz_$name: $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$log" || echo 'done')"
    else
        echo "fuzz_$name: FAILED"
        tail -n 60 "$log"
        failed+=("$name")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz targets failing: ${failed[*]}" >&2
    exit 1
fi
