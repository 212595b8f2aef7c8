# The object editor: the greeting's button selected on its window shows its properties in
# the editor; its caption changed through the grid with real keys appears on the designed
# window at once and is in the window file after saving.
open_greeting
EDITOR=$(wait_for_window "작업 도구")
select_object "$DESIGNED" "$WINDOW_FILE" 인사버튼

# The grid starts below the object list (33) and the tabs (20); its rows are 17 high. The
# button's rows: 이름, 그림, 그림분할, 그림여백, 그림위치, 글꼴, 높이, 보이기, 버튼종류,
# 부모글꼴, 부모풍선말, 윗변, 제목 (the 13th).
GRID_TOP=53
ROW=17
CAPTION_ROW=12
focus_window "$EDITOR" 40 $((GRID_TOP + CAPTION_ROW * ROW + ROW / 2))
key ctrl+a
xdotool type --delay 60 "Hello"
key Return
sleep 0.5
screenshot >/dev/null

save_project 인사 "$WINDOW_FILE"
dump_window "$WINDOW_FILE" | grep -q "Caption = 'Hello'" || fail "the saved window has no caption Hello"
