# Esc makes the parent of the current object current and its selection frame follows: a
# Delete then deletes the parent (with what it holds).
open_greeting
before=$(object_list "$WINDOW_FILE")
# A panel, and a button inside it: each new object is selected in turn.
draw_object "$MAIN" "$DESIGNED" "$WINDOW_FILE" "$TOOL_PANEL" 20 110 220 190
panel_x=$DX panel_y=$DY
wait_until "the panel's selection frame" frame_at "$panel_x" "$panel_y"
draw_object "$MAIN" "$DESIGNED" "$WINDOW_FILE" "$TOOL_BUTTON" 40 120 120 150
button_x=$DX button_y=$DY
wait_until "the button's selection frame" frame_at "$button_x" "$button_y"
wait_until "the focus in the designed window" has_focus "$DESIGNED"

key Escape
wait_until "the panel's selection frame after Esc" frame_at "$panel_x" "$panel_y"
unframed() { ! frame_at "$button_x" "$button_y"; }
wait_until "the button's frame to go" unframed
screenshot >/dev/null
key Delete
save_project 인사 "$WINDOW_FILE"
left=$(new_objects "$WINDOW_FILE" "$before")
[[ -z "$left" ]] || fail "after Esc and Delete the window still holds $left"
