#!/bin/sh
# The program on a real X display (Xvfb), driven from the keyboard with xdotool: the
# login by Enter in the password field, the sites window and the contract list, and
# message boxes over them answered with Enter and then with Escape, which must answer
# the box (a box of "Да" and "Нет" ignores it and is answered from its button) and leave
# the window behind it open with the keyboard; the consultancy's
# binding of a payment to an invoice typed; and the key sweep's short form (screens --keys). Skips (exit 77) when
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

fail_early() { echo "FAILED: $1"; exit 1; }
# A program folder of its own: the program and a copy of its data tree.
mkdir "$work/bin"
ln "$bin/vorun" "$work/bin/vorun" 2>/dev/null || cp "$bin/vorun" "$work/bin/vorun"
for f in base param.xml podr_info.xml vorun.ini demo_base.stamp; do
  [ -e "$bin/$f" ] && cp -r "$bin/$f" "$work/bin/"
done
# The demonstration enterprise's contract file takes a client payment of today, and a
# second client gets a contract file of its own, to which the payment is bound.
today=$(date +%d.%m.%Y)
own_file="$work/bin/base/Dogovor/005260000019_dog.xml"
sed 's/005260000019/005260000026/; s/nom="12"/nom="13"/' "$own_file" >"$work/bin/base/Dogovor/005260000026_dog.xml"
sed -i "s|<DOG_LIST INN=\"005260000019\">|&<FP><E T=\"$today\" DP=\"1500\" PN=\"901\" OS=\"Oplata\" /></FP>|" "$own_file"
grep -q 'PN="901"' "$own_file" || fail_early "the client payment of today was not laid"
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
# Waits (up to the seconds given) for a shown window whose title matches; prints its id.
window_within() {
  i=0
  while [ $i -lt $(($1 * 10)) ]; do
    id=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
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
# A click (or a double click, with 2) of the left button at a point of a window.
click() { xdotool mousemove --window "$1" "$2" "$3" click --repeat "${4:-1}" --delay 80 1; sleep 0.5; }

main=$(window "^Vorun") || fail "the main window did not open"
focused "$main" || fail "the main window did not take the keyboard"

# Logging in from the keyboard: the first user, Tab, the password, Enter.
key Down
key Tab
xdotool type --delay 50 demo
key Return
[ -z "$(xdotool search --onlyvisible --name '^Vorun$' 2>/dev/null)" ] || fail "Enter in the password field did not log in"

# The regulator's day from the keyboard. Five Tabs from the INN field reach "R"; in the
# registry Enter in "по началу ИНН" finds the payer, 67 Tabs reach its payments, where
# Enter opens the chosen one (the last, of 06.05.2024); six Tabs reach its note, and Enter
# there presses OK. Escape closes the registry, and five Shift+Tabs go back to the INN field.
key Tab Tab Tab Tab Tab space
registry=$(window "^Реестр предприятий$") || fail "Space on \"R\" did not open the registry"
focused "$registry" || fail "the registry did not take the keyboard"
xdotool type --delay 30 5260000019
key Return
# While the payer list still loads, the search says so: the box is answered and Enter
# pressed again, for up to ten seconds.
i=0
while box=$(window_within 1 '^Vorun$'); do
  focused "$box" || fail "the registry's box did not take the keyboard"
  key Return
  closed "$box" || fail "Enter did not answer the registry's box"
  i=$((i + 1))
  [ $i -gt 10 ] && fail "the registry found no payer by its INN"
  key Return
done
key $(i=0; while [ $i -lt 67 ]; do printf 'Tab '; i=$((i + 1)); done)
key Return
props=$(window "^Свойства платежа") || fail "Enter on the chosen payment opened nothing"
focused "$props" || fail "the payment's properties did not take the keyboard"
key Tab Tab Tab Tab Tab Tab
xdotool type --delay 30 kbdnote
key Return
closed "$props" || fail "Enter in the note did not press OK"
focused "$registry" || fail "the keyboard did not go back to the registry after the properties"
key Escape
gone "^Реестр предприятий$" || fail "Escape did not close the registry"
focused "$main" || fail "the keyboard did not go back to the main window after the registry"
grep -a kbdnote "$work/bin/base/FactPl/005260000019_fpl.xml" | grep -q 'T="06.05.2024"' ||
  fail "the note typed after Enter on the chosen payment is not on it"
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab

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
# answered with Enter too. Escape leaves the question of "Да" and "Нет" for a button:
# Tab to "Нет" and Space answer it, and nothing follows. Each time the keyboard goes back
# to "Удалить", so Space presses it again.
key Tab Tab Tab
for answer in Return Escape; do
  key space
  box=$(window '^Vorun$') || fail "no question over the contract list"
  focused "$box" || fail "the question did not take the keyboard"
  key "$answer"
  if [ "$answer" = Escape ]; then
    sleep 0.3
    window '^Vorun$' >/dev/null || fail "Escape answered the question of \"Да\" and \"Нет\""
    key Tab space
  fi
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

# The client payments of item "Оплачено", from the keyboard: the payment of today is bound
# to an invoice the other client is issued now, with its time of day. Escape must then
# close the window: a payment of a day is no earlier than an invoice of that day, whatever
# its time. Boxes before the window that is waited for are answered with Enter.
window_after_boxes() {
  i=0
  while [ $i -lt 30 ]; do
    id=$(window_within 1 "$1") && { echo "$id"; return 0; }
    box=$(xdotool search --onlyvisible --name '^Vorun$' 2>/dev/null | tail -n 1)
    if [ -n "$box" ]; then
      focused "$box" || return 1
      xdotool key --delay 50 Return
      closed "$box" || return 1
    fi
    i=$((i + 1))
  done
  return 1
}
# Answers with Enter the boxes that come up within two seconds.
answer_any() {
  while box=$(window_within 2 '^Vorun$'); do
    focused "$box" || fail "a box did not take the keyboard"
    key Return
    closed "$box" || fail "Enter did not answer a box"
  done
}
# Thirteen Tabs from "Удалить" reach "Оплачено". In the client payments, whose list has the
# focus, three Tabs (past "Разделить" and "Возврат:") reach "Отнесен к:", which Space ticks;
# Tab goes to its INN, and Tab on to "выбрать".
key $(i=0; while [ $i -lt 13 ]; do printf 'Tab '; i=$((i + 1)); done)
key space
payments=$(window "^Оплаты$") || fail "Space on \"Оплачено\" did not open the client payments"
focused "$payments" || fail "the client payments did not take the keyboard"
key Tab Tab Tab space Tab
xdotool type --delay 30 005260000026
key Tab space
# The other client's contracts, with the focus on their list: nine Tabs (past the contract
# buttons and the invoice list) reach the invoices' "Новый", which opens a new invoice with
# the focus on "..."; two Tabs on, its amount is typed, and Enter presses OK ("Записать
# сведения о платеже?" is answered "Да"). Seven Tabs from "Новый" reach "ВЫБРАТЬ ПЛАТЕЖ".
i=0
while chooser=$(xdotool search --onlyvisible --name "^Перечень договоров с предприятием$" 2>/dev/null | grep -vx "$contracts" | tail -n 1)
      [ -z "$chooser" ] && [ $i -lt 50 ]; do
  sleep 0.1
  i=$((i + 1))
done
[ -n "$chooser" ] || fail "Space on \"выбрать\" did not open the other client's contracts"
focused "$chooser" || fail "the other client's contracts did not take the keyboard"
key $(i=0; while [ $i -lt 9 ]; do printf 'Tab '; i=$((i + 1)); done)
key space
invoice=$(window_after_boxes "^Платеж$") || fail "Space on \"Новый\" did not open a new invoice"
focused "$invoice" || fail "the new invoice did not take the keyboard"
key Tab Tab ctrl+a
xdotool type --delay 30 1500
key Return
answer_any
focused "$chooser" || fail "the keyboard did not go back to the other client's contracts"
key $(i=0; while [ $i -lt 7 ]; do printf 'Tab '; i=$((i + 1)); done)
key space
answer_any
closed "$chooser" || fail "\"ВЫБРАТЬ ПЛАТЕЖ\" did not take the new invoice"
grep -q 'OPI="005260000026"' "$own_file" || fail "the payment of today was not bound to the invoice"
focused "$payments" || fail "the keyboard did not go back to the client payments"
key Escape
# A question to drop changes is answered "Да"; any other box is answered and must leave.
answer_any
gone "^Оплаты$" || fail "Escape did not leave the client payments after the payment was bound"
focused "$contracts" || fail "the keyboard did not go back to the contract list after the client payments"

# Escape closes the contract list and then the search window.
key Escape
gone "^Перечень договоров с предприятием$" || fail "Escape did not close the contract list"
focused "$search" || fail "the keyboard did not go back to the search window"
key Escape
gone "^Поиск предприятия$" || fail "Escape did not close the search window"
focused "$main" || fail "the keyboard did not go back to the main window"

# A day's task from the keyboard. Shift+Tab goes back from "Поиск..." to "Промплощадки",
# whose window opens the chosen site with Enter. Ctrl+PageUp reaches the periods page,
# left of "Общие сведения", with the focus on its list; two Tabs on, "Добавить" asks for a
# period of the year chosen, and a year without its inflation factor is said. Each box
# leaves the keyboard to the main window.
answer_boxes() {
  while box=$(window_within 3 '^Vorun$'); do
    focused "$box" || fail "a box of $1 did not take the keyboard"
    key Return
    closed "$box" || fail "Enter did not answer a box of $1"
  done
  focused "$main" || fail "the keyboard did not go back to the main window after $1"
}
key shift+Tab
key space
window "^Промплощадки$" >/dev/null || fail "the sites window did not open again"
key Return
gone "^Промплощадки$" || fail "Enter in the sites window did not open the site"
focused "$main" || fail "the keyboard did not go back to the main window with the site open"
key ctrl+Prior
key Tab Tab space
window_within 3 '^Vorun$' >/dev/null || fail "Ctrl+PageUp did not reach the periods page (no question for a new period)"
answer_boxes "the new period"

# Twice Ctrl+Tab reaches "1. Стационарные", with the focus on its first control; eight
# Tabs on (past the permits' fields) the add button opens the substance list, whose
# Enter adds the substance as a row.
key ctrl+Tab ctrl+Tab
key Tab Tab Tab Tab Tab Tab Tab Tab space
list=$(window_within 5 "^Справочник") || fail "Ctrl+Tab did not reach the stationary page (no substance list)"
focused "$list" || fail "the substance list did not take the keyboard"
key Return
closed "$list" || fail "Enter did not take the substance"
focused "$main" || fail "the keyboard did not go back to the main window after the substance list"

# The grid lets the keyboard go: from its row Ctrl+Shift+Tab goes to "Сохранить", and three
# Shift+Tabs back (past the inventory and the operations) reach "−", whose Space asks to
# delete the row; Escape leaves the question, Tab to "Нет" and Space answer it.
key ctrl+shift+Tab shift+Tab shift+Tab shift+Tab space
question=$(window_within 3 '^Vorun$') || fail "Tab did not reach \"−\" from the stationary grid (no question)"
focused "$question" || fail "the delete question did not take the keyboard"
key Escape
sleep 0.3
window '^Vorun$' >/dev/null || fail "Escape answered the delete question"
key Tab space
closed "$question" || fail "\"Нет\" did not answer the delete question"
focused "$main" || fail "the keyboard did not go back to the main window after the delete question"

# Twice Ctrl+PageUp back to the periods page, where the focus is again on "Добавить":
# 22 Tabs on, "Сумма платежа" computes the payment of the new period into a document, and
# five Shift+Tabs back "1. Стационарные" prints its form; each is said saved.
documents() { ls "$work/bin/DTEMP"/*/*.doc 2>/dev/null | wc -l; }
# Answers with Enter the boxes shown until there are that many documents (up to 60 s),
# then those that follow.
answer_until_documents() {
  i=0
  while [ "$(documents)" -lt "$1" ]; do
    if box=$(window_within 1 '^Vorun$'); then
      focused "$box" || fail "a box of $2 did not take the keyboard"
      key Return
      closed "$box" || fail "Enter did not answer a box of $2"
    fi
    i=$((i + 1))
    [ $i -gt 60 ] && fail "$2 wrote no document"
  done
  answer_boxes "$2"
}
key ctrl+Prior ctrl+Prior
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
answer_until_documents 1 "\"Сумма платежа\""
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
answer_until_documents 2 "\"1. Стационарные\""

# The registry with the mouse: "R" opens it, "Найти!" lists the payers with the first
# one's payments. A double click on payment 101 opens its properties and Escape closes
# them; a double click on payment 214 must then open 214, not the payment chosen before:
# the note typed there and saved with OK is on 214 in the payer's file.
click "$main" 488 65
registry=$(window "^Реестр предприятий$") || fail "\"R\" did not open the registry"
click "$registry" 57 300
sleep 1
click "$registry" 622 345 2
props=$(window "^Свойства платежа") || fail "a double click on payment 101 opened nothing"
key Escape
closed "$props" || fail "Escape did not close the payment's properties"
focused "$registry" || fail "the keyboard did not go back to the registry"
click "$registry" 622 362 2
props=$(window "^Свойства платежа") || fail "a double click on payment 214 opened nothing"
click "$props" 179 126
xdotool type --delay 30 xdonote
click "$props" 495 642
closed "$props" || fail "OK did not close the payment's properties"
click "$registry" 1109 708
gone "^Реестр предприятий$" || fail "\"Выход\" did not close the registry"
focused "$main" || fail "the keyboard did not go back to the main window after the registry"
payer="$work/bin/base/FactPl/005260000019_fpl.xml"
grep -a xdonote "$payer" | grep -q 'PN="214"' ||
  fail "the note typed after a double click on payment 214 is not on 214: $(grep -a xdonote "$payer")"

# The key sweep's short form on this display: the main window on each page of a period,
# the sites window and the registry, every control of each given every window-wide key.
"$bin/screens" --keys main_window_demo dlg_sites registry >"$work/sweep.log" 2>&1 ||
  fail "the key sweep on the real display: $(cat "$work/sweep.log")"
echo "PASSED"
