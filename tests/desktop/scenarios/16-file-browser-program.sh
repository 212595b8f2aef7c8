# A file browser as a built program: the file view opens on the program's own folder, the user
# goes into a folder with the keyboard (Home, Enter) and back up with Backspace, and the
# program follows each change in its label; a second label reads the computer's facts. The
# program reports what it saw in a file beside it, which the scenario reads.
PROJECT=$(make_project browse 탐색 "$SOURCE/tests/desktop/browser-window.txt")
WINDOW_FILE="$WORK/browse/창0.qvw"
EXECUTE="$WORK/browse/Execute"
mkdir -p "$EXECUTE/alpha/inner" "$EXECUTE/beta"
touch "$EXECUTE/alpha/a.txt"
start_hanu "$PROJECT"
wait_for_window "탐색 창" >/dev/null
focus_main 탐색
key F8
wait_until "the program's window" program_shown "탐색 창"
program=$(program_window "탐색 창")
report="$EXECUTE/where.txt"
# The program writes its lines as the language does, ending in CR LF.
report_line() { sed -n "${1}p" "$report" 2>/dev/null | tr -d '\r'; }
shows() { [[ "$(report_line 1)" == "$1" ]]; }
wait_until "the program's folder in the file view" shows "${EXECUTE%/}"
[[ "$(report_line 2)" == "$(id -un)@"* ]] || fail "the facts label does not start with the user's name: $(report_line 2)"

# A click on the view's empty lower part gives it the focus; Home makes alpha (folders come
# first) the current item and Enter opens it.
read -r left top width height <<<"$(object_bounds "$WINDOW_FILE" 파일탐색1)"
client_area "$program" "$WINDOW_FILE"
click $((WX + left + width / 2)) $((WY + top + height - 12))
wait_until "the focus in the program" has_focus "$program"
key Home Return
wait_until "the folder alpha in the file view" shows "$EXECUTE/alpha"
screenshot "$SCENARIO-alpha" >/dev/null
key BackSpace
wait_until "the program's folder again" shows "${EXECUTE%/}"
kill -TERM "$(window_pid "$program")"
