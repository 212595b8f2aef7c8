#!/usr/bin/env bash
# Shows hanuc at work: on a sample project (open, check, build, describe the built program)
# and on the project's own files (LZH round trip). Argument: the hanuc executable.
set -euo pipefail
hanuc=$1
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

project="$(dirname "$hanuc")/examples/greeting/인사.qvp"
if [[ -f "$project" ]]; then
  echo "== hanuc project show $project"
  "$hanuc" project show "$project"
  echo "== hanuc check"
  "$hanuc" check "$project"
  echo "== hanuc build --out $work/bin"
  program=$("$hanuc" build "$project" --out "$work/bin")
  echo "$program"
  echo "== the built program describes itself"
  HANURUN_DESCRIBE=1 "$program"
else
  echo "The sample projects are not built yet ($project is missing)."
fi

echo "== hanuc lzh"
sample="$root/README.md"
"$hanuc" lzh compress "$sample" "$work/sample.lzh"
"$hanuc" lzh expand "$work/sample.lzh" "$work/sample.out"
cmp -s "$sample" "$work/sample.out"
echo "hanuc lzh: $(stat -c %s "$sample") bytes -> $(stat -c %s "$work/sample.lzh") bytes, expanded back unchanged"
