#!/usr/bin/env bash
# Shows hanuc at work on the project's sample files. Argument: the hanuc executable.
set -euo pipefail
hanuc=$1
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sample="$root/README.md"
"$hanuc" lzh compress "$sample" "$work/sample.lzh"
"$hanuc" lzh expand "$work/sample.lzh" "$work/sample.out"
cmp -s "$sample" "$work/sample.out"
echo "hanuc lzh: $(stat -c %s "$sample") bytes -> $(stat -c %s "$work/sample.lzh") bytes, expanded back unchanged"
