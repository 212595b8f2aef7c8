# Helpers of the desktop scenarios, sourced by run.sh. A scenario drives the environment only
# with real input through the X server (xdotool) and looks at what the user would see: the
# windows on the screen, their pixels, and the files the environment saves.
#
# Variables set by run.sh for every scenario:
#   SOURCE        the source tree (the samples' text-form windows)
#   BUILD         the build tree (hanu, hanuc, the saved sample projects)
#   ENV_DIR       the environment's folder for this run (hanu, the companion library, Lib/)
#   WORK          an empty folder of the scenario's own
#   ARTIFACTS     where screenshots go
#   SCENARIO      the scenario's name (its screenshot is $ARTIFACTS/$SCENARIO.png)
#   WM            the window manager: openbox, xfwm4 or none
# Variables the helpers set: HANU_PID (after start_hanu).

# Every wait ends after this many seconds with a failure.
WAIT_SECONDS=${DESKTOP_WAIT_SECONDS:-90}

fail() {
  echo "FAIL [$SCENARIO]: $*" >&2
  # What the screen showed when it failed.
  import -window root "$ARTIFACTS/$SCENARIO-failed.png" 2>/dev/null || true
  exit 1
}

note() { echo "  [$SCENARIO] $*"; }

# Polls a command until it succeeds: wait_until DESCRIPTION COMMAND [ARGS...].
wait_until() {
  local what=$1
  shift
  local end=$((SECONDS + WAIT_SECONDS))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < end)) || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# --- The environment

# Copies a sample project of the build tree into the scenario's folder: copy_sample FOLDER →
# prints the copied project file.
copy_sample() {
  local folder=$1
  mkdir -p "$WORK/$folder"
  cp -r "$BUILD/examples/$folder/." "$WORK/$folder/"
  ls "$WORK/$folder/"*.qvp
}

# Saves a project of text-form windows in the scenario's folder (as `hanuc project make`):
# make_project FOLDER NAME WINDOW.txt... → prints the project file.
make_project() {
  local folder="$WORK/$1" name=$2
  shift 2
  "$BUILD/hanuc" project make "$folder" "$name" "$@" >/dev/null
  echo "$folder/$name.qvp"
}

# Starts the environment on a project file and waits for its main window: start_hanu FILE.
start_hanu() {
  local project=$1 name
  name=$(basename "$project" .qvp)
  # A process group of its own: the environment and the programs it starts end together.
  setsid "$ENV_DIR/hanu" "$project" >>"$WORK/hanu.log" 2>&1 &
  HANU_PID=$!
  echo "$HANU_PID" >>"$WORK/pids"
  wait_for_window "하누 개발툴: $name" >/dev/null
}

# Whether a process runs (an ended one waiting to be reaped does not).
alive() { [[ -n "$(ps -o stat= -p "$1" 2>/dev/null | grep -v Z)" ]]; }

# Ends the environment (and whatever it started) without asking it anything.
stop_hanu() {
  [[ -n "${HANU_PID:-}" ]] || return 0
  kill -TERM -- "-$HANU_PID" 2>/dev/null || true
  local end=$((SECONDS + 10))
  while alive "$HANU_PID" && ((SECONDS < end)); do sleep 0.1; done
  kill -KILL -- "-$HANU_PID" 2>/dev/null || true
  HANU_PID=
}

# --- Windows

# The shown client windows from the bottom of the stacking order to the top, one id a line.
shown_windows() {
  local stacked viewable id
  if [[ "$WM" == none ]]; then
    # The root's children, which xwininfo lists from the top down.
    stacked=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]\{1,\}\) .*/\1/p' | tac)
  else
    stacked=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr ',' ' ')
  fi
  viewable=" $(xdotool search --onlyvisible --name '' 2>/dev/null | tr '\n' ' ') "
  for id in $stacked; do
    id=$((id))
    [[ "$viewable" == *" $id "* ]] && echo "$id"
  done
  return 0
}

# A window's process and title (_NET_WM_PID and _NET_WM_NAME): sets INFO_PID INFO_TITLE.
window_info() {
  local props
  props=$(xprop -id "$1" _NET_WM_PID _NET_WM_NAME 2>/dev/null)
  INFO_PID=$(sed -n 's/^_NET_WM_PID(CARDINAL) = //p' <<<"$props")
  # xprop escapes the quotes and backslashes of a title.
  INFO_TITLE=$(sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p' <<<"$props" | sed 's/\\\(["\\]\)/\1/g')
}

window_pid() { window_info "$1"; echo "$INFO_PID"; }
window_title() { window_info "$1"; echo "$INFO_TITLE"; }

# The shown windows of a process (default: the environment), bottom to top: own_windows [PID].
own_windows() {
  local pid=${1:-$HANU_PID} id
  for id in $(shown_windows); do
    window_info "$id"
    [[ "$INFO_PID" == "$pid" ]] && echo "$id"
  done
  return 0
}

# The shown windows of a process whose title is exactly TITLE: window_ids TITLE [PID].
window_ids() {
  local pid=${2:-$HANU_PID} id
  for id in $(shown_windows); do
    window_info "$id"
    [[ "$INFO_PID" == "$pid" && "$INFO_TITLE" == "$1" ]] && echo "$id"
  done
  return 0
}

window_shown() { [[ -n "$(window_ids "$@")" ]]; }
# Waits until no window of the environment has the title: wait_for_close TITLE.
wait_for_close() { wait_until "the window \"$1\" to close" eval '! window_shown "$1"'; }

# Waits until a window with this title is shown and prints its id: wait_for_window TITLE [PID].
wait_for_window() {
  wait_until "the window \"$1\"" window_shown "$@"
  window_ids "$@" | tail -n 1
}

# Sets WX WY WW WH to the position on the screen and the size of a window's client area.
window_geometry() {
  local info
  info=$(xwininfo -id "$1")
  WX=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  WY=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WW=$(sed -n 's/^ *Width: *//p' <<<"$info")
  WH=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

has_focus() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }

# Clicks at a point of a window and waits until the window has the keyboard focus:
# focus_window ID X Y (window coordinates).
focus_window() {
  window_geometry "$1"
  click $((WX + $2)) $((WY + $3))
  wait_until "the focus in window $1" has_focus "$1"
}

# The window at the top of the stacking order among the shown windows of every process.
top_window() { shown_windows | tail -n 1; }

# The shown window whose client area holds the screen point X Y and that no other shown
# window covers there: window_at X Y.
window_at() {
  local id
  for id in $(shown_windows | tac); do
    window_geometry "$id"
    if (($1 >= WX && $1 < WX + WW && $2 >= WY && $2 < WY + WH)); then
      echo "$id"
      return 0
    fi
  done
}

# Sets WX WY WW WH to the place and size of a designed window's client area, whose file is
# FILE: below whatever the window shows above it (the caption-colour strip, a menu bar), which
# is what the file's client height leaves of the window: client_area WINDOW_ID FILE.
client_area() {
  window_geometry "$1"
  local chrome=$((WH - $(client_height "$2")))
  ((chrome >= 0)) || chrome=0
  WY=$((WY + chrome))
  WH=$((WH - chrome))
}

# Sets CX CY to the screen point of a point of a designed window's client area:
# client_point WINDOW_ID FILE X Y.
client_point() {
  client_area "$1" "$2"
  CX=$((WX + $3))
  CY=$((WY + $4))
}

# The titles of the environment's shown windows from the bottom of the stacking order up,
# separated by "|".
stacked_titles() {
  local id
  for id in $(own_windows); do
    window_info "$id"
    echo -n "$INFO_TITLE|"
  done
}

# The shown window of another process than the environment with this title (a built
# program's window), or nothing: program_window TITLE.
program_window() {
  local id
  for id in $(shown_windows); do
    window_info "$id"
    [[ -n "$INFO_PID" && "$INFO_PID" != "$HANU_PID" && "$INFO_TITLE" == "$1" ]] && echo "$id"
  done
  return 0
}
program_shown() { [[ -n "$(program_window "$1")" ]]; }

# --- Input

click() {
  xdotool mousemove --sync "$1" "$2"
  xdotool click "${3:-1}"
}

# Presses the left button at one point, moves in steps and releases at another.
drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 step
  xdotool mousemove --sync "$x1" "$y1" mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove --sync $((x1 + (x2 - x1) * step / 4)) $((y1 + (y2 - y1) * step / 4))
  done
  xdotool mouseup 1
}

key() { xdotool key --delay 60 "$@"; }

# --- Pictures

# Saves the whole screen as the scenario's screenshot (or NAME): screenshot [NAME] → the file.
screenshot() {
  local file="$ARTIFACTS/${1:-$SCENARIO}.png"
  import -window root "$file"
  echo "$file"
}

# The colour of a point of the screen: screen_pixel X Y → RRGGBB.
screen_pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'a-f' 'A-F'
}

# How many colours a rectangle of the screen shows: screen_colours WIDTH HEIGHT X Y.
screen_colours() { import -window root -crop "$1x$2+$3+$4" +repage -format '%k' info:; }

# --- Window files and their objects

# The text form of a window file.
dump_window() { "$BUILD/hanuc" window dump "$1"; }

# The bounds of an object of a window file in the window's client coordinates, its name being
# the script name (QVName) or the component name: object_bounds FILE NAME → "left top width height".
# Nothing is printed when the window has no such object.
object_bounds() {
  dump_window "$1" | awk -v name="$2" '
    function value(line) { sub(/^[^=]*= */, "", line); gsub(/\047/, "", line); return line }
    /^ *object / { depth++; header = $2; sub(/:$/, "", header); id[depth] = header; qv[depth] = "";
                   l[depth] = t[depth] = w[depth] = h[depth] = 0; next }
    /^ *end$/ {
      if (depth > 1 && (id[depth] == name || qv[depth] == name)) {
        x = 0; y = 0
        for (d = 2; d <= depth; d++) { x += l[d]; y += t[d] }
        print x, y, w[depth], h[depth]; exit
      }
      depth--; next
    }
    /^ *QVName = / { qv[depth] = value($0) }
    /^ *Left = / { l[depth] = value($0) }
    /^ *Top = / { t[depth] = value($0) }
    /^ *Width = / { w[depth] = value($0) }
    /^ *Height = / { h[depth] = value($0) }'
}

# Whether a window file holds an object of that name.
has_object() { [[ -n "$(object_bounds "$1" "$2")" ]]; }

# The client height a window file gives its window.
client_height() { dump_window "$1" | sed -n "s/^  ClientHeight = //p" | head -n 1; }

# Sets OX OY to the screen point of an object's centre on the designed window WINDOW_ID
# whose file is FILE: object_point WINDOW_ID FILE NAME.
object_point() {
  local bounds left top width height
  bounds=$(object_bounds "$2" "$3")
  [[ -n "$bounds" ]] || fail "no object $3 in $2"
  read -r left top width height <<<"$bounds"
  client_area "$1" "$2"
  OX=$((WX + left + width / 2))
  OY=$((WY + top + height / 2))
}

# Clicks an object of a designed window by its name: click_object WINDOW_ID FILE NAME.
click_object() {
  object_point "$@"
  click "$OX" "$OY"
}

# The objects of a window file, one a line: "component-name class script-name".
object_list() {
  dump_window "$1" | awk '
    function value(line) { sub(/^[^=]*= */, "", line); gsub(/\047/, "", line); return line }
    /^ *object / { depth++; name[depth] = $2; sub(/:$/, "", name[depth]); class[depth] = $3; qv[depth] = ""; next }
    /^ *QVName = / { qv[depth] = value($0) }
    /^ *end$/ { if (depth > 1) print name[depth], class[depth], qv[depth]; depth-- }'
}

# The objects a window file holds now that it did not hold before (a saved object_list).
new_objects() { comm -13 <(sort <<<"$2") <(object_list "$1" | sort); }

# Whether the screen shows a selection frame around an object of a designed window:
# frame_shown WINDOW_ID FILE NAME.
frame_shown() {
  local left top
  read -r left top _ _ <<<"$(object_bounds "$2" "$3")"
  client_area "$1" "$2"
  frame_at $((WX + left)) $((WY + top))
}

# Clicks an object and waits until it is selected and its window has the focus:
# select_object WINDOW_ID FILE NAME.
select_object() {
  click_object "$@"
  wait_until "the selection frame of $3" frame_shown "$@"
  wait_until "the focus in window $1" has_focus "$1"
}

# Whether a selection frame's top-left handle (black) shows just outside the point X Y of the
# screen, the top-left corner of a selected object: frame_at X Y.
frame_at() { [[ "$(screen_pixel $(($1 - 2)) $(($2 - 2)))" == 000000 ]]; }

# --- Saving

# The modification time of a file (nanoseconds), or nothing when it is missing.
file_time() { stat -c %.9Y "$1" 2>/dev/null || true; }

file_changed() { [[ "$(file_time "$1")" != "$2" ]]; }

# Runs a command that rewrites a file and waits until the file has changed:
# wait_for_rewrite FILE COMMAND [ARGS...].
wait_for_rewrite() {
  local file=$1 before
  shift
  before=$(file_time "$file")
  "$@"
  wait_until "$file to be written" file_changed "$file" "$before"
}

# --- The main window

# The main window of the environment for the project NAME.
main_window() { wait_for_window "하누 개발툴: $1"; }

# Gives the main window the focus: focus_main PROJECT_NAME.
focus_main() {
  local id
  id=$(main_window "$1")
  # A click on the main window's logo (it only releases the palette buttons) gives it the focus.
  palette_logo_point "$id"
  focus_window "$id" $((PX - WX)) $((PY - WY))
}
# Opens the File menu of the main window and chooses the item of this mnemonic letter:
# file_menu PROJECT_NAME LETTER.
file_menu() {
  focus_main "$1"
  key alt+f "$2"
}

# Saves the project (File, Save project) and waits until the window file has been written:
# save_project PROJECT_NAME WINDOW_FILE.
save_project() { wait_for_rewrite "$2" file_menu "$1" s; }

# The palette sits in one row at the bottom of the main window: the logo at the left, then
# its page arrows, then the buttons of the current page in a grid of 12 columns and two rows.
PALETTE_PITCH=29           # a button's side and the space between two buttons
PALETTE_COLUMNS=12
PALETTE_LEFT=75            # the grid's left edge in the main window's client area
PALETTE_TOP_FROM_BOTTOM=63 # its top edge, counted up from the client area's bottom
# Places of some tools on the standard page.
TOOL_LABEL=2
TOOL_PANEL=11
TOOL_BUTTON=12

# Sets PX PY to the screen point of the logo's centre on the main window ID.
palette_logo_point() {
  window_geometry "$1"
  PX=$((WX + 29))
  PY=$((WY + WH - 35))
}

# Clicks the palette button at a place of the current page (0 = the first, 12 = the first of
# the second row): palette_tool MAIN_WINDOW_ID INDEX.
palette_tool() {
  window_geometry "$1"
  local left=$((WX + PALETTE_LEFT)) top=$((WY + WH - PALETTE_TOP_FROM_BOTTOM))
  click $((left + ($2 % PALETTE_COLUMNS) * PALETTE_PITCH + PALETTE_PITCH / 2)) \
    $((top + ($2 / PALETTE_COLUMNS) * PALETTE_PITCH + PALETTE_PITCH / 2))
}

# Chooses a palette tool and drags on a designed window from one point of its client area to
# another: draw_object MAIN_ID WINDOW_ID FILE TOOL FROM_X FROM_Y TO_X TO_Y. Sets DX DY to the
# screen point where the drag started.
draw_object() {
  palette_tool "$1" "$4"
  client_point "$2" "$3" "$7" "$8"
  local to_x=$CX to_y=$CY
  client_point "$2" "$3" "$5" "$6"
  DX=$CX DY=$CY
  drag "$DX" "$DY" "$to_x" "$to_y"
}

# --- The greeting sample

# Opens a copy of the greeting sample in the environment. Sets PROJECT, WINDOW_FILE, DESIGNED
# (the designed window "인사하기") and MAIN (the main window).
open_greeting() {
  PROJECT=$(copy_sample greeting)
  WINDOW_FILE="$WORK/greeting/창0.qvw"
  start_hanu "$PROJECT"
  DESIGNED=$(wait_for_window 인사하기)
  MAIN=$(main_window 인사)
}
