#!/usr/bin/env bash
# Writes the seeds of the fuzz targets into fuzz/corpus/ (run it after changing a reader's
# format or adding a target, then commit the seeds). Needs the fuzz build of
# scripts/fuzz-smoke.sh. Most seeds come from hanu_fuzz_corpus (fuzz/tools/make_corpus.cpp) and
# hanu_fuzz_picture_seeds (fuzz/tools/make_picture_seeds.cpp);
# the executable images are a small ELF shared object built here and a PE image of the tests'
# fixtures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
corpus="$root/fuzz/corpus"
cmake --build "$build" --target hanu_fuzz_corpus hanu_fuzz_picture_seeds
"$build/fuzz/hanu_fuzz_corpus" "$corpus"
"$build/fuzz/hanu_fuzz_picture_seeds" "$corpus"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An ELF shared object that exports two names and carries an icon section.
cat >"$work/carrier.c" <<'C'
__attribute__((section(".hanu_icon"), used)) const unsigned char hanu_icon[2216] = {40, 0, 0, 0, 32};
int hanu_add(int a, int b) { return a + b; }
int hanu_seed = 3;
C
clang -shared -nostdlib -fPIC -O1 -s -Wl,-z,norelro -Wl,-z,noseparate-code -Wl,--hash-style=sysv \
    -Wl,--build-id=none -o "$work/carrier.so" "$work/carrier.c"
mkdir -p "$corpus/exe_image" "$corpus/library_exports"
cp "$work/carrier.so" "$corpus/exe_image/elf-icon.so"
cp "$work/carrier.so" "$corpus/library_exports/elf-exports.so"
cp "$root/tests/fixtures/pe/pe32-icon.exe" "$corpus/exe_image/pe32-icon.exe"
cp "$root/tests/fixtures/pe/pe32-icon.exe" "$corpus/library_exports/pe32-icon.exe"
echo "seeds written into $corpus"
