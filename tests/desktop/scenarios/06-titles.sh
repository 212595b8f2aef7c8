# Every window carries its own title, without an application suffix: the main window
# "하누 개발툴: " + the project's name, the surface its caption, a designed window its caption,
# the object editor "작업 도구".
open_greeting
new_window_titles() { own_windows | while read -r id; do window_title "$id"; done | sort | tr '\n' '|'; }
[[ "$(new_window_titles)" == "인사하기|작업 도구|하누 개발툴: |하누 개발툴: 인사|" ]] ||
  fail "the windows have the titles $(new_window_titles)"

# File, New window: a second designed window with its own caption.
file_menu 인사 n
wait_for_window 창1 >/dev/null
screenshot >/dev/null
[[ "$(new_window_titles)" == "인사하기|작업 도구|창1|하누 개발툴: |하누 개발툴: 인사|" ]] ||
  fail "after New window the windows have the titles $(new_window_titles)"
