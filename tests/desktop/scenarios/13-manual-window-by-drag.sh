# The project manager: a second window dragged with the pointer from the automatic creation
# list to the manual one; Make executable closes the manager, which applies the lists, and
# builds a program whose start-up no longer loads that window.
PROJECT=$(make_project two 둘 "$SOURCE/examples/greeting/window.txt" "$SOURCE/tests/desktop/second-window.txt")
start_hanu "$PROJECT"
wait_for_window 인사하기 >/dev/null
wait_for_window "둘째 창" >/dev/null
focus_main 둘
key alt+p p
MANAGER=$(wait_for_window 작업관리창)
window_geometry "$MANAGER"
# The second page, "창 생성", right of the first tab.
click $((WX + 120)) $((WY + 12))
sleep 0.5
# The page's two lists side by side; 창1 is the automatic list's second line.
drag $((WX + 22)) $((WY + 80)) $((WX + 229)) $((WY + 199))
sleep 0.5
screenshot >/dev/null

program="$WORK/two/Execute/둘.exe"
focus_main 둘
key alt+p m
wait_until "the program $program" test -x "$program"
wait_for_close 작업관리창
described=$(HANURUN_DESCRIBE=1 "$program")
grep -qF '_QVLoad_Wnd("창0")' <<<"$described" || fail "the program does not load its main window: $described"
grep -qF '_QVLoad_Wnd("창1")' <<<"$described" && fail "the program still loads the manual window: $described"
true
