# Minimising the main window puts the whole environment away; giving the main window back
# (from the window manager's list) brings every window back in its former order.
if [[ "$WM" == none ]]; then
  note "no window manager to minimise with"
  return 0
fi
open_greeting
before=$(stacked_titles)
xdotool windowminimize "$MAIN"
wait_until "the environment out of the way" eval '[[ -z "$(own_windows)" ]]'
screenshot "$SCENARIO-away" >/dev/null
xdotool windowactivate "$MAIN"
wait_until "the environment back" eval '[[ "$(stacked_titles)" == "$before" ]]'
screenshot >/dev/null
