# The effect dialog: the picture box's 그림출력방식 row in the object editor opens "Effect
# property"; an effect chosen with the keys plays in the preview, and OK writes it into the
# window, which the saved file keeps.
PROJECT=$(make_project picture 그림 "$SOURCE/tests/desktop/picture-window.txt")
WINDOW_FILE="$WORK/picture/창0.qvw"
start_hanu "$PROJECT"
DESIGNED=$(wait_for_window "그림 창")
EDITOR=$(wait_for_window "작업 도구")
select_object "$DESIGNED" "$WINDOW_FILE" 그림판1

# The picture box's rows: 이름, 그림, 그림출력방식 (the third), … The grid starts below the
# object list and the tabs; its rows are 17 high. Enter on a dialog row opens its dialog.
GRID_TOP=53
ROW=17
EFFECT_ROW=2
focus_window "$EDITOR" 40 $((GRID_TOP + EFFECT_ROW * ROW + ROW / 2))
key Return
DIALOG=$(wait_for_window "Effect property")
wait_until "the focus in the effect dialog" has_focus "$DIALOG"

# The preview at the dialog's top left plays the row's effect on opening: the sample picture
# (a sky of many shades) replaces the silver box.
window_geometry "$DIALOG"
preview_colours() { screen_colours 150 110 $((WX + 40)) $((WY + 40)); }
played() { (($(preview_colours) > 20)); }
wait_until "the sample picture in the preview" played
# The effect list has the focus: three effects down is effect 3 (its play is checked pixel
# by pixel offscreen; here the preview ends showing the picture again).
key Down Down Down
wait_until "the picture in the preview after effect 3" played
screenshot "$SCENARIO-preview" >/dev/null

# OK (the default button) takes the effect into the picture box.
key Return
wait_for_close "Effect property"
save_project 그림 "$WINDOW_FILE"
dump_window "$WINDOW_FILE" | grep -q "^    Effect = 3$" || fail "the saved picture box has no Effect = 3: $(dump_window "$WINDOW_FILE" | grep -A12 QVMulImage1)"
