# Delete removes the selected object; Ctrl+Z brings it back with its name and bounds.
open_greeting
bounds=$(object_bounds "$WINDOW_FILE" 인사버튼)
select_object "$DESIGNED" "$WINDOW_FILE" 인사버튼
key Delete
save_project 인사 "$WINDOW_FILE"
! has_object "$WINDOW_FILE" 인사버튼 || fail "the button is still in the saved window after Delete"

# Back on the designed window (a click on its empty part selects the window itself).
focus_window "$DESIGNED" 380 190
key ctrl+z
screenshot >/dev/null
save_project 인사 "$WINDOW_FILE"
[[ "$(object_bounds "$WINDOW_FILE" 인사버튼)" == "$bounds" ]] ||
  fail "after Ctrl+Z the button is not back at $bounds: $(object_bounds "$WINDOW_FILE" 인사버튼)"
