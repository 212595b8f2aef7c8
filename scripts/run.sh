#!/usr/bin/env bash
# Installs what is missing, builds and starts the environment with the greeting sample (or
# with the file given). Without a display it says so and shows the command-line tool at work
# on a sample project instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# Only what the environment needs: itself, the command-line tool, the runtime, the companion
# library and the sample projects (the tests and benchmarks are built by their own commands).
cmake --build "$build" --target hanu hanuc hanurun sub hanu_examples
if [[ -x "$build/hanu" && ( -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ) ]]; then
  # Without an argument the environment opens the greeting sample.
  if [[ $# -eq 0 && -f "$build/examples/greeting/인사.qvp" ]]; then
    set -- "$build/examples/greeting/인사.qvp"
  fi
  exec "$build/hanu" "$@"
fi
if [[ -x "$build/hanu" ]]; then
  echo "No display found: showing the command-line tool hanuc on a sample instead."
else
  echo "The environment is not built yet: showing the command-line tool hanuc on a sample instead."
fi
exec "$root/scripts/sample.sh" "$build/hanuc"
