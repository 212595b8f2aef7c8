# An object made, the project saved, the environment ended and started again: the object is
# in the window file and on the designed window.
open_greeting
before=$(object_list "$WINDOW_FILE")
draw_object "$MAIN" "$DESIGNED" "$WINDOW_FILE" "$TOOL_LABEL" 30 170 200 195
save_project 인사 "$WINDOW_FILE"
created=$(new_objects "$WINDOW_FILE" "$before")
[[ "$created" == *" TQVLabel "* ]] || fail "no new label in the saved window: $created"
name=$(awk '{print $1}' <<<"$created")

# File, Exit: the saved project asks nothing; the environment ends.
file_menu 인사 x
wait_until "the environment to end" eval '! alive "$HANU_PID"'
HANU_PID=

start_hanu "$PROJECT"
DESIGNED=$(wait_for_window 인사하기)
[[ "$(object_bounds "$WINDOW_FILE" "$name")" == "30 170 170 25" ]] ||
  fail "the label has the bounds $(object_bounds "$WINDOW_FILE" "$name") after reopening"
# The label's view is on the window again: its caption (the label's name) is drawn there.
screenshot >/dev/null
client_point "$DESIGNED" "$WINDOW_FILE" 30 170
(($(screen_colours 170 25 "$CX" "$CY") > 1)) || fail "nothing is drawn where the label is"
