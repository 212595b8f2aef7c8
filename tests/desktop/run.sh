#!/usr/bin/env bash
# The environment on a real X server, as people use it: starts Xvfb on a free display and a
# window manager, runs the scenarios of scenarios/ (each a short script, independent of the
# others, that drives `hanu` with real pointer and key input through the X server), keeps a
# screenshot of each under the build tree's artifacts folder and ends every process it
# started, whatever happens.
#
#   tests/desktop/run.sh --build DIR [--wm openbox|xfwm4|none] [SCENARIO...]
#
# SCENARIO is a file name of scenarios/ without ".sh" (default: all of them, in name order).
# Exit status: 0 every scenario passed, 1 one failed, 77 a tool is missing (the test is
# skipped; scripts/install-deps.sh installs them).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

build=
wm=openbox
chosen=()
while (($#)); do
  case $1 in
  --build) build=$(cd "$2" && pwd); shift 2 ;;
  --wm) wm=$2; shift 2 ;;
  *) chosen+=("$1"); shift ;;
  esac
done
[[ -n "$build" ]] || { echo "usage: $0 --build DIR [--wm openbox|xfwm4|none] [SCENARIO...]" >&2; exit 2; }

# The screen the scenarios are written for.
readonly SCREEN=1024x768x24
# Seconds a scenario may take at most, and the X server and the window manager to start.
readonly SCENARIO_SECONDS=240
readonly START_SECONDS=30

tools=(Xvfb xdotool xwininfo xprop import convert setsid timeout)
case $wm in
openbox) tools+=(openbox) ;;
xfwm4) tools+=(xfwm4 dbus-run-session) ;;
none) ;;
*) echo "unknown window manager: $wm" >&2; exit 2 ;;
esac
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

run_dir="$build/desktop/$wm"
artifacts="$build/artifacts/desktop/$wm"
rm -rf "$run_dir" "$artifacts"
mkdir -p "$run_dir/env/Lib" "$run_dir/home" "$artifacts"

# The environment's folder of this run: the program, the companion library, the runtime
# template and the help (linked where the file system allows it). Its settings (rerez.ini)
# stay here, out of the build tree's own folder.
place() { ln -f "$1" "$2" 2>/dev/null || cp "$1" "$2"; }
place "$build/hanu" "$run_dir/env/hanu"
place "$build/libsub.so" "$run_dir/env/libsub.so"
place "$build/Lib/main.lib" "$run_dir/env/Lib/main.lib"
cp -r "$build/help" "$run_dir/env/help"

# The user folders of the programs started here.
export HOME="$run_dir/home"
export XDG_CONFIG_HOME="$HOME/config" XDG_DATA_HOME="$HOME/data" XDG_CACHE_HOME="$HOME/cache"
export XDG_RUNTIME_DIR="$HOME/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 QT_ACCESSIBILITY=0
# The sanitizers of a debug build: a leak report at exit is not the scenarios' business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

xvfb_pid=
wm_group=
scenario_pids="$run_dir/pids"
: >"$scenario_pids"

cleanup() {
  local pid
  # Each environment runs in a process group of its own (with the programs it started).
  while read -r pid; do kill -KILL -- "-$pid" 2>/dev/null || true; done <"$scenario_pids"
  [[ -z "$wm_group" ]] || kill -TERM -- "-$wm_group" 2>/dev/null || true
  [[ -z "$xvfb_pid" ]] || kill -TERM "$xvfb_pid" 2>/dev/null || true
  [[ -z "$wm_group" ]] || { sleep 0.2; kill -KILL -- "-$wm_group" 2>/dev/null || true; }
  [[ -z "$xvfb_pid" ]] || wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT TERM

wait_for() {
  local what=$1 end=$((SECONDS + START_SECONDS))
  shift
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= end)); then
      echo "FAIL: $what did not start" >&2
      exit 1
    fi
    sleep 0.1
  done
}

# The X server picks a free display number itself and writes it to the descriptor given.
Xvfb -displayfd 3 -screen 0 "$SCREEN" -nolisten tcp -noreset 3>"$run_dir/display" 2>"$run_dir/xvfb.log" &
xvfb_pid=$!
wait_for "the X server" test -s "$run_dir/display"
export DISPLAY=":$(head -n 1 "$run_dir/display")"
wait_for "the X server" xprop -root

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
case $wm in
openbox) setsid openbox --sm-disable >"$run_dir/wm.log" 2>&1 & wm_group=$! ;;
# xfwm4 reads its settings through D-Bus: a session bus of its own.
xfwm4) setsid dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$run_dir/wm.log" 2>&1 & wm_group=$! ;;
esac
[[ "$wm" == none ]] || wait_for "the window manager $wm" wm_running

scenarios=()
if ((${#chosen[@]})); then
  for name in "${chosen[@]}"; do scenarios+=("$here/scenarios/$name.sh"); done
else
  scenarios=("$here"/scenarios/*.sh)
fi

failed=()
for file in "${scenarios[@]}"; do
  name=$(basename "$file" .sh)
  work="$run_dir/work/$name"
  mkdir -p "$work"
  rm -f "$run_dir/env/rerez.ini"
  started=$SECONDS
  status=0
  SOURCE="$(cd "$here/../.." && pwd)" BUILD="$build" ENV_DIR="$run_dir/env" WORK="$work" ARTIFACTS="$artifacts" SCENARIO="$name" WM="$wm" \
    timeout --kill-after=10 "$SCENARIO_SECONDS" bash -c '
      set -euo pipefail
      source "$1"
      # A failed scenario leaves a picture of the screen as it was before the environment ends.
      trap "((\$? == 0)) || import -window root \"\$ARTIFACTS/\$SCENARIO-failed.png\"; stop_hanu" EXIT
      source "$2"' scenario "$here/lib.sh" "$file" || status=$?
  if [[ -f "$work/pids" ]]; then
    cat "$work/pids" >>"$scenario_pids"
    while read -r pid; do kill -KILL -- "-$pid" 2>/dev/null || true; done <"$work/pids"
  fi
  if ((status == 0)); then
    echo "ok   $wm $name ($((SECONDS - started)) s)"
  else
    failed+=("$name")
    echo "FAIL $wm $name ($((SECONDS - started)) s, status $status); the environment's output:"
    tail -n 20 "$work/hanu.log" 2>/dev/null | sed 's/^/    /' || true
  fi
done

if ((${#failed[@]})); then
  echo "$wm: ${#failed[@]} of ${#scenarios[@]} scenarios failed: ${failed[*]}"
  exit 1
fi
echo "$wm: all ${#scenarios[@]} scenarios passed; screenshots in $artifacts"
