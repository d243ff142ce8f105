#!/bin/sh
# The program on a real X display (Xvfb), driven from the keyboard with xdotool: the
# login by Enter in the password field, the sites window and the contract list, and
# message boxes over them answered with Enter and then with Escape, which must answer
# the box and leave the window behind it open with the keyboard. Skips (exit 77) when
# no X server can start.
# Usage: real_display_test.sh <program folder of the built program>
set -u
bin=$1
skip() { echo "SKIPPED: $1"; exit 77; }
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed"
command -v xdotool >/dev/null 2>&1 || skip "xdotool is not installed"

work=$(mktemp -d "${TMPDIR:-/tmp}/real_display.XXXXXX")
xvfb=
program=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
i=0
while [ ! -s "$work/display" ]; do
  kill -0 "$xvfb" 2>/dev/null || { xvfb=; skip "no X server could start ($(tail -n 1 "$work/xvfb.log"))"; }
  i=$((i + 1))
  [ $i -gt 100 ] && skip "the X server did not answer within 10 seconds"
  sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# A program folder of its own: the program and a copy of its data tree.
mkdir "$work/bin"
ln "$bin/vorun" "$work/bin/vorun" 2>/dev/null || cp "$bin/vorun" "$work/bin/vorun"
for f in base param.xml podr_info.xml vorun.ini demo_base.stamp; do
  [ -e "$bin/$f" ] && cp -r "$bin/$f" "$work/bin/"
done
export HOME="$work" TMPDIR="$work"
"$work/bin/vorun" >"$work/vorun.log" 2>&1 &
program=$!

fail() {
  echo "FAILED: $1"
  echo "Windows shown:"; xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null
  cat "$work/vorun.log"
  exit 1
}
# Waits (up to 15 s) for a shown window whose title matches; prints its id.
window() {
  i=0
  while [ $i -lt 150 ]; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$program" 2>/dev/null || return 1
    sleep 0.1
    i=$((i + 1))
  done
  return 1
}
# Waits (up to 5 s) until no shown window's title matches.
gone() {
  i=0
  while [ $i -lt 50 ]; do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
    sleep 0.1
    i=$((i + 1))
  done
  return 1
}
# Waits (up to 5 s) until the window with this id is no longer shown.
closed() {
  i=0
  while [ $i -lt 50 ]; do
    xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
    i=$((i + 1))
  done
  return 1
}
# Waits (up to 5 s) until the window has the keyboard.
focused() {
  i=0
  while [ $i -lt 50 ]; do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
    i=$((i + 1))
  done
  return 1
}
key() { xdotool key --delay 50 "$@"; sleep 0.3; }

main=$(window "^Vorun") || fail "the main window did not open"
focused "$main" || fail "the main window did not take the keyboard"

# Logging in from the keyboard: the first user, Tab, the password, Enter.
key Down
key Tab
xdotool type --delay 50 demo
key Return
[ -z "$(xdotool search --onlyvisible --name '^Vorun$' 2>/dev/null)" ] || fail "Enter in the password field did not log in"

# The sites window of the enterprise in the INN field: Tab to "Промплощадки", Space.
key Tab
key space
sites=$(window "^Промплощадки$") || fail "the sites window did not open"
focused "$sites" || fail "the sites window did not take the keyboard"

# "XML \"ЛК\"" writes the year's declaration and says so in a box over the sites window,
# whose default button would open a site and close it.
for answer in Return Escape; do
  xdotool mousemove --window "$sites" 139 172 click 1
  box=$(window '^Vorun$') || fail "no message box over the sites window"
  focused "$box" || fail "the message box did not take the keyboard"
  key "$answer"
  gone '^Vorun$' || fail "$answer did not answer the message box"
  window "^Промплощадки$" >/dev/null || fail "$answer in the message box closed the sites window"
  focused "$sites" || fail "the keyboard did not go back to the sites window after $answer"
done

# Escape closes the sites window and gives the keyboard back to the main window.
key Escape
gone "^Промплощадки$" || fail "Escape did not close the sites window"
focused "$main" || fail "the keyboard did not go back to the main window"

# The contract list of the first enterprise found: Tab to "Поиск...", Space; in the
# search window seven Tabs from its first control (through the list) to "Договоры".
key Tab
key space
search=$(window "^Поиск предприятия$") || fail "the search window did not open"
focused "$search" || fail "the search window did not take the keyboard"
key Tab Tab Tab Tab Tab Tab Tab
key space
contracts=$(window "^Перечень договоров с предприятием$") || fail "the contract list did not open"
focused "$contracts" || fail "the contract list did not take the keyboard"

# "Удалить" on the demonstration contract, which belongs to another subdivision, first
# asks whether to go on; its OK is the list's default, so an Enter that reached the list
# would close it. Enter answers "Да": the refusal (the contract has payments) follows,
# answered with Enter too. Escape answers "Нет": nothing follows. Each time the keyboard
# goes back to "Удалить", so Space presses it again.
key Tab Tab Tab
for answer in Return Escape; do
  key space
  box=$(window '^Vorun$') || fail "no question over the contract list"
  focused "$box" || fail "the question did not take the keyboard"
  key "$answer"
  closed "$box" || fail "$answer did not answer the question"
  if [ "$answer" = Return ]; then
    refusal=$(window '^Vorun$') || fail "Enter in the question was not taken as \"Да\""
    focused "$refusal" || fail "the refusal did not take the keyboard"
    key Return
    closed "$refusal" || fail "Enter did not answer the refusal"
  fi
  window "^Перечень договоров с предприятием$" >/dev/null || fail "$answer in a message box closed the contract list"
  focused "$contracts" || fail "the keyboard did not go back to the contract list after $answer"
  sleep 0.3
  [ -z "$(xdotool search --onlyvisible --name '^Vorun$' 2>/dev/null)" ] || fail "a message box followed $answer"
done

# Escape closes the contract list and then the search window.
key Escape
gone "^Перечень договоров с предприятием$" || fail "Escape did not close the contract list"
focused "$search" || fail "the keyboard did not go back to the search window"
key Escape
gone "^Поиск предприятия$" || fail "Escape did not close the search window"
focused "$main" || fail "the keyboard did not go back to the main window"
echo "PASSED"
