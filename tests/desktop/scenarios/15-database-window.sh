# A window over a database, as a new user makes it: the table object's file chosen through
# the connection dialog from the object editor, its table picked from the list the editor
# reads from that file, and the table opened there: the data grid shows the rows and a bound
# edit the first record's field while the window is designed. Saved and run, the program shows the first record in its bound edits,
# takes an edit, and moving to the next record writes it into the file.
PROJECT=$(make_project data 자료 "$SOURCE/tests/desktop/data-window.txt")
WINDOW_FILE="$WORK/data/창0.qvw"
# A relative file means the same file to the environment and to the program: one beside the
# program, in the project's execute folder.
mkdir -p "$WORK/data/Execute"
DATABASE="$WORK/data/Execute/people.db"
sqlite3 "$DATABASE" "CREATE TABLE people (id INTEGER PRIMARY KEY, name text, age integer);
  INSERT INTO people (name, age) VALUES ('Kim', 30), ('Lee', 40), ('Park', 50);"
start_hanu "$PROJECT"
DESIGNED=$(wait_for_window "자료 창")
EDITOR=$(wait_for_window "작업 도구")

# The grid's cells before the table opens: the placeholder's empty cells.
read -r grid_left grid_top grid_width grid_height <<<"$(object_bounds "$WINDOW_FILE" 자료표1)"
client_area "$DESIGNED" "$WINDOW_FILE"
grid_colours() { screen_colours $((grid_width - 40)) $((grid_height - 30)) $((WX + grid_left + 30)) $((WY + grid_top + 25)); }
empty_colours=$(grid_colours)
# The bound edit's inside: empty while the table is closed.
read -r edit_left edit_top edit_width edit_height <<<"$(object_bounds "$WINDOW_FILE" 에디트1)"
edit_colours() { screen_colours $((edit_width - 8)) $((edit_height - 8)) $((WX + edit_left + 4)) $((WY + edit_top + 4)); }
empty_edit_colours=$(edit_colours)

select_object "$DESIGNED" "$WINDOW_FILE" 테이블1
# The table object's rows: 이름, 조건식, 연결경로, 적용, 정렬필드명, 주필드, 주테이블, 테이블명 …,
# 17 high from 53 below the editor's top.
GRID_TOP=53
ROW=17
row_y() { echo $((GRID_TOP + $1 * ROW + ROW / 2)); }
window_geometry "$EDITOR"
value_x=$((WW * 3 / 4))

# 연결경로 (the third row): Enter opens the connection dialog; the SQLite kind is the first,
# the file field follows it.
focus_window "$EDITOR" 40 "$(row_y 2)"
key Return
CONNECTION=$(wait_for_window "연결 문자열")
wait_until "the focus in the connection dialog" has_focus "$CONNECTION"
key Tab
xdotool type --delay 80 people.db
key Return
wait_for_close "연결 문자열"

# 테이블명 (the eighth row): its list holds the file's tables.
focus_window "$EDITOR" "$value_x" "$(row_y 7)"
sleep 0.5
key alt+Down
sleep 1
screenshot "$SCENARIO-tables" >/dev/null
key Down Return
sleep 0.5
# 적용 (the fourth row): 참 is the list's first entry.
focus_window "$EDITOR" "$value_x" "$(row_y 3)"
sleep 0.5
key alt+Down
sleep 0.5
key Home Return
# The grid shows the rows: their text brings many shades into its cells.
rows_shown() { (($(grid_colours) > empty_colours + 4)); }
wait_until "the table's rows in the designed grid" rows_shown
# The bound edit shows the first record's name.
field_shown() { (($(edit_colours) > empty_edit_colours + 2)); }
wait_until "the first record's name in the designed edit" field_shown
screenshot "$SCENARIO-design" >/dev/null

save_project 자료 "$WINDOW_FILE"
dumped=$(dump_window "$WINDOW_FILE")
grep -q "QVTableName = 'people'" <<<"$dumped" || fail "the saved table object names no table: $dumped"
grep -q "QVConnectPath = '.*people.db'" <<<"$dumped" || fail "the saved table object has no file: $dumped"
grep -q "QVActive = True" <<<"$dumped" || fail "the saved table object is not open: $dumped"

# Run: the program shows the first record; a new name typed into the bound edit is written
# when the next record is chosen.
focus_main 자료
key F8
wait_until "the program's window" program_shown "자료 창"
program=$(program_window "자료 창")
object_point "$program" "$WINDOW_FILE" 에디트1
click "$OX" "$OY"
wait_until "the focus in the program" has_focus "$program"
key ctrl+a
xdotool type --delay 80 Kang
object_point "$program" "$WINDOW_FILE" 다음버튼
click "$OX" "$OY"
written() { [[ "$(sqlite3 "$DATABASE" "SELECT name FROM people WHERE id = 1")" == Kang ]]; }
wait_until "the edited name in the file" written
screenshot "$SCENARIO-program" >/dev/null
kill -TERM "$(window_pid "$program")"
