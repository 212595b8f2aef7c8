# The command editor: F11 on the main window opens the greeting's init commands; a line
# typed with real keys, OK (Alt+O) and a save put it into the project file.
open_greeting
focus_window "$MAIN" 40 40
key F11
EDITOR=$(wait_for_window '"인사" :   초기화 명령어')
focus_window "$EDITOR" 200 200
key ctrl+End Return
xdotool type --delay 60 "// typed in the editor"
sleep 0.3
screenshot >/dev/null
key alt+o
wait_until "the editor to close" sh -c "! xdotool search --onlyvisible --name '초기화 명령어' >/dev/null 2>&1"
save_project 인사 "$PROJECT"
grep -q "// typed in the editor" "$PROJECT" || fail "the saved project has no typed init command"
