# Writing commands as a user does: the greeting's button click event opened from the object
# editor's event page, a Korean line typed with real keys (a faulty line first, marked while
# typing, then removed; Ctrl+Q's list on the way), OK; the init commands through F11; the
# whole project through Ctrl+F11; saved, reopened and built, and the built program run: the
# typed command works.
# xdotool types a character no key has by mapping a spare key to it and taking the mapping back
# after the key; an environment that reads the new mapping only after that loses the character.
# Slow typing and a machine not busy with other work (the desktop runs are serial) keep it
# from happening.
HANGUL_DELAY=150
open_greeting
EDITOR=$(wait_for_window "작업 도구")
select_object "$DESIGNED" "$WINDOW_FILE" 인사버튼

# The object editor: its tabs below the object list (33 high), 20 high; the event page's rows
# 17 high from 53; a button's events in their order: 30 32 31 26 27 28 6 (click) 21 22.
GRID_TOP=53
ROW=17
CLICK_ROW=6
window_geometry "$EDITOR"
focus_window "$EDITOR" $((WW * 3 / 4)) 43
click_row() { click $((WX + WW * 3 / 4)) $((WY + GRID_TOP + CLICK_ROW * ROW + ROW / 2)); }
click_row
sleep 0.5
click_row
COMMANDS=$(wait_for_window '"창0.인사버튼" :   클릭했을때')
focus_window "$COMMANDS" 200 200

# A faulty line is marked after a short pause (no key pressed); Ctrl+Y deletes it again.
key ctrl+End Return
xdotool type --delay "$HANGUL_DELAY" '인사말.제목 := ;'
sleep 1.5
screenshot "$SCENARIO-fault" >/dev/null
key ctrl+y
xdotool type --delay "$HANGUL_DELAY" '인사말.제목 := 인사말.'
# Ctrl+Q lists what the label offers; Escape closes the list and leaves the text alone.
key ctrl+q
sleep 0.5
screenshot "$SCENARIO-completion" >/dev/null
key Escape
xdotool type --delay "$HANGUL_DELAY" '제목 + "!";'
sleep 1.5
screenshot "$SCENARIO-typed" >/dev/null
key alt+o
wait_for_close '"창0.인사버튼" :   클릭했을때'

# F11 on the main window: the init commands.
focus_main 인사
key F11
INIT=$(wait_for_window '"인사" :   초기화 명령어')
focus_window "$INIT" 200 200
key ctrl+End Return
xdotool type --delay "$HANGUL_DELAY" '// 처음에 할 일'
key alt+o
wait_for_close '"인사" :   초기화 명령어'

# Ctrl+F11: the whole project, read only as far as the project goes.
focus_main 인사
if [[ "$WM" == xfwm4 ]]; then
  # xfwm4 keeps Ctrl+F1…F12 for its workspaces: its users take the menu item (the second of
  # 작업).
  key alt+p Down Return
else
  # Held as a user holds it: Ctrl down, F11 pressed and released, Ctrl up.
  xdotool keydown ctrl key F11 keyup ctrl
fi
LISTING=$(wait_for_window ' 전체 명령어')
sleep 0.5
screenshot "$SCENARIO-listing" >/dev/null
focus_window "$LISTING" 200 200
key alt+o
wait_for_close ' 전체 명령어'

save_project 인사 "$WINDOW_FILE"
dump_window "$WINDOW_FILE" | grep -q '인사말.제목 := 인사말.제목 + "!";' || fail "the saved window has not the typed command"
dump_window "$WINDOW_FILE" | grep -q '인사말.제목 := ;' && fail "the deleted faulty line was saved"
"$BUILD/hanuc" project show "$PROJECT" | grep -q "처음에 할 일" || fail "the saved project has not the typed init command"

# Reopened in a new environment and built there (Project, Make executable).
stop_hanu
start_hanu "$PROJECT"
program="$WORK/greeting/Execute/인사.exe"
focus_main 인사
key alt+p m
wait_until "the program $program" test -x "$program"
cat >"$WORK/replay.txt" <<'REPLAY'
type 창0.이름칸 하누
click 창0.인사버튼
expect 창0.인사말.제목 안녕하세요, 하누님! 하누에 오신 것을 환영합니다.!
REPLAY
HANURUN_ERRORS=stderr HANURUN_REPLAY="$WORK/replay.txt" timeout 60 "$program" >"$WORK/run.txt" 2>&1 ||
  fail "the built program did not do what was typed: $(cat "$WORK/run.txt")"
