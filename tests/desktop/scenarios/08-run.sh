# Run (F8) with two designed windows: every window of the environment goes out of the way,
# the program's window is the one on top and takes the clicks and the keys, and when the
# program ends the environment's windows come back in their former order and places.
PROJECT=$(make_project two 둘 "$SOURCE/examples/greeting/window.txt" "$SOURCE/tests/desktop/second-window.txt")
WINDOW_FILE="$WORK/two/창0.qvw"
start_hanu "$PROJECT"
DESIGNED=$(wait_for_window 인사하기)
wait_for_window "둘째 창" >/dev/null
# The greeting's window the active one.
focus_window "$DESIGNED" 380 190
before=$(stacked_titles)
window_geometry "$DESIGNED"
place_before="$WX $WY $WW $WH"
note "before Run: $before"
[[ "$before" == "하누 개발툴: |"* ]] || fail "the surface is not at the bottom before Run: $before"

f8_start=$SECONDS
key F8
wait_until "the program's window" program_shown 인사하기
program=$(program_window 인사하기)
note "the program shown $((SECONDS - f8_start)) s after F8"
program_pid=$(window_pid "$program")
wait_until "the environment out of the way" eval '[[ -z "$(own_windows)" ]]'
[[ "$(window_pid "$(top_window)")" == "$program_pid" ]] || fail "the window on top is not the program's"

# A click on the program's edit puts the caret there: the keys typed next show in it.
read -r _ _ edit_width edit_height <<<"$(object_bounds "$WINDOW_FILE" 이름칸)"
object_point "$program" "$WINDOW_FILE" 이름칸
# The inside of the edit, without its border.
edit_colours() {
  screen_colours $((edit_width - 8)) $((edit_height - 8)) $((OX - edit_width / 2 + 4)) $((OY - edit_height / 2 + 4))
}
[[ "$(edit_colours)" == 1 ]] || fail "the program's edit is not empty at the start"
[[ "$(window_at "$OX" "$OY")" == "$program" ]] || fail "the program's window does not show its edit"
click "$OX" "$OY"
wait_until "the focus in the program" has_focus "$program"
key H a n u
# Text is drawn in many shades; the caret alone is one colour.
typed() { (($(edit_colours) > 4)); }
wait_until "the typed text in the program's edit" typed
screenshot >/dev/null

# The program ends: the environment comes back as it was.
kill -TERM "$program_pid"
wait_until "the environment back" eval '[[ "$(stacked_titles)" == "$before" ]]'
screenshot "$SCENARIO-back" >/dev/null
window_geometry "$DESIGNED"
[[ "$WX $WY $WW $WH" == "$place_before" ]] || fail "the designed window came back at $WX $WY $WW $WH, not $place_before"
