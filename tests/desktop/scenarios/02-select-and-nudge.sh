# Selecting an object with a click and moving and sizing it with the keys.
open_greeting
read -r left top width height < <(object_bounds "$WINDOW_FILE" 인사버튼)
select_object "$DESIGNED" "$WINDOW_FILE" 인사버튼

# Ctrl+arrows move by a pixel, Shift+arrows size by a pixel.
key ctrl+Right ctrl+Right ctrl+Right ctrl+Down ctrl+Down shift+Right shift+Up
screenshot >/dev/null

save_project 인사 "$WINDOW_FILE"
bounds=$(object_bounds "$WINDOW_FILE" 인사버튼)
expected="$((left + 3)) $((top + 2)) $((width + 1)) $((height - 1))"
[[ "$bounds" == "$expected" ]] || fail "the button has the bounds $bounds, not $expected"
