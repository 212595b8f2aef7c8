# A palette tool and a drag on a designed window: the object appears with the dragged bounds.
open_greeting
before=$(object_list "$WINDOW_FILE")

# The button tool (the first of the palette's second row), then a drag from (40, 120) to
# (180, 170) of the window's client area, right to left and bottom to top.
palette_tool "$MAIN" 12
client_point "$DESIGNED" 180 170
x2=$CX y2=$CY
client_point "$DESIGNED" 40 120
drag "$x2" "$y2" "$CX" "$CY"
screenshot >/dev/null

save_project 인사 "$WINDOW_FILE"
created=$(new_objects "$WINDOW_FILE" "$before")
[[ $(wc -l <<<"$created") == 1 && "$created" == *" TQVBitBtn "* ]] || fail "one new button expected, found: $created"
name=$(awk '{print $1}' <<<"$created")
bounds=$(object_bounds "$WINDOW_FILE" "$name")
[[ "$bounds" == "40 120 140 50" ]] || fail "the new button has the bounds $bounds, not 40 120 140 50"
note "created $created at $bounds"
