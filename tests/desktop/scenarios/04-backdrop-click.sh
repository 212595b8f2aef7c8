# Clicks on the design surface's backdrop: the surface keeps below every other window of the
# environment, so the designed window stays on the screen; a right press brings the palette
# to the mouse.
open_greeting
surface=$(wait_for_window "하누 개발툴: ")

# A point of the designed window's client area that no object covers, and its colour.
client_point "$DESIGNED" "$WINDOW_FILE" 10 190
inside_x=$CX inside_y=$CY
window_colour=$(screen_pixel "$inside_x" "$inside_y")
# The backdrop is teal (no red); the designed window is light grey.
((16#${window_colour:0:2} > 128)) || fail "the designed window is not on the screen at the start ($window_colour)"

# Left clicks on the backdrop (left of the object editor at the right edge), and one on the
# designed window in between.
for point in "700 80" "700 400" "120 60"; do
  read -r x y <<<"$point"
  click "$x" "$y"
  wait_until "the focus on the surface" has_focus "$surface"
  [[ "$(own_windows | head -n 1)" == "$surface" ]] || fail "the surface is not below the other windows after a click at $x, $y"
  colour=$(screen_pixel "$inside_x" "$inside_y")
  [[ "$colour" == "$window_colour" ]] || fail "the designed window is hidden after a click on the backdrop at $x, $y ($colour)"
  focus_window "$DESIGNED" 10 190
done

# A right press on the backdrop brings the palette to the mouse: 30 pixels up, and as far
# right as the screen lets it. It stays in front of the designed window.
click 700 300 3
moved() { window_geometry "$MAIN"; ((WX + WW >= 1010 && WY < 320)); }
wait_until "the palette at the mouse" moved
[[ "$(own_windows | head -n 1)" == "$surface" ]] || fail "the surface is not below the other windows after a right press"
screenshot >/dev/null
[[ "$(screen_pixel "$inside_x" "$inside_y")" == "$window_colour" ]] || fail "the designed window is hidden after a right press"
