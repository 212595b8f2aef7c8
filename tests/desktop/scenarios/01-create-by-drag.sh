# A palette tool and a drag on a designed window: the object appears with the dragged bounds.
open_greeting
before=$(object_list "$WINDOW_FILE")

# The button tool, then a drag from (180, 170) of the window's client area to (40, 120),
# right to left and bottom to top.
draw_object "$MAIN" "$DESIGNED" "$WINDOW_FILE" "$TOOL_BUTTON" 180 170 40 120
screenshot >/dev/null

save_project 인사 "$WINDOW_FILE"
created=$(new_objects "$WINDOW_FILE" "$before")
[[ $(wc -l <<<"$created") == 1 && "$created" == *" TQVBitBtn "* ]] || fail "one new button expected, found: $created"
name=$(awk '{print $1}' <<<"$created")
bounds=$(object_bounds "$WINDOW_FILE" "$name")
[[ "$bounds" == "40 120 140 50" ]] || fail "the new button has the bounds $bounds, not 40 120 140 50"
note "created $created at $bounds"
