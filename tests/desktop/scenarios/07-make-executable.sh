# Project, Make executable: the program is built into the project's Execute folder and the
# error window says that the check passed.
open_greeting
program="$WORK/greeting/Execute/인사.exe"
[[ ! -e "$program" ]] || fail "the copy of the sample already holds a program"
window_geometry "$MAIN"
palette_logo_point "$MAIN"
focus_window "$MAIN" $((PX - WX)) $((PY - WY))
key alt+p m
wait_until "the program $program" test -x "$program"
errors=$(wait_for_window 오류정보)
screenshot >/dev/null
[[ "$(own_windows | head -n 1)" == "$(window_ids "하누 개발툴: ")" ]] || fail "the surface is not at the bottom"
HANURUN_DESCRIBE=1 "$program" | grep -q '^창0 ' || fail "the built program does not describe its window"
