# Esc makes the parent of the current object current and its selection frame follows: a
# Delete then deletes the parent (with what it holds).
open_greeting
before=$(object_list "$WINDOW_FILE")
# A panel (the last button of the palette's first row) from (20, 110) to (220, 190).
palette_tool "$MAIN" 11
client_point "$DESIGNED" 20 110
panel_x=$CX panel_y=$CY
client_point "$DESIGNED" 220 190
drag "$panel_x" "$panel_y" "$CX" "$CY"
wait_until "the panel's selection frame" frame_at "$panel_x" "$panel_y"
# A button inside it from (40, 120) to (120, 150): the new button is selected.
palette_tool "$MAIN" 12
client_point "$DESIGNED" 40 120
button_x=$CX button_y=$CY
client_point "$DESIGNED" 120 150
drag "$button_x" "$button_y" "$CX" "$CY"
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
