#!/usr/bin/env bash
# Drives the program as a screen reader does, through the desktop's accessibility bus:
#   tests/screen_reader_bus.sh PROGRAM READER_SCRIPT WORK_FOLDER
# starts a display of its own (Xvfb), a D-Bus session and in it the accessibility bus, then
# READER_SCRIPT (pyatspi, with Debian's /usr/bin/python3) and, once it listens, the program with
# its accessibility always on. Every step has a time limit; every process started here is
# stopped by its pid whatever the outcome. Exit status 0 when the reader script passes.
set -uo pipefail

if [ "${1:-}" = "--inside-session" ]; then
  # Inside the D-Bus session: the accessibility bus, the program, the reader.
  shift
  program="$1"
  reader="$2"
  work="$3"
  launcher_pid=""
  reader_pid=""
  program_pid=""
  stop_inside() {
    for pid in $reader_pid $program_pid $launcher_pid; do
      kill "$pid" 2>/dev/null
    done
    for pid in $reader_pid $program_pid $launcher_pid; do
      wait "$pid" 2>/dev/null
    done
    : >"$work/pids"
  }
  trap stop_inside EXIT

  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
  launcher_pid=$!
  echo "$launcher_pid" >>"$work/pids"
  bus_up=no
  for _ in $(seq 1 50); do
    # Asked of the session bus itself: a call to the launcher would have the bus start another.
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"; then
      bus_up=yes
      break
    fi
    sleep 0.2
  done
  if [ "$bus_up" != yes ]; then
    echo "FAIL: the accessibility bus did not start within 10 s (at-spi-bus-launcher):" >&2
    cat "$work/bus.log" >&2
    exit 1
  fi

  # The reader listens before the program starts, as a reader on a desktop does: the program
  # asks the bus once, when it starts, which events are listened to, and sends only those.
  VORLIX_READER_LISTENING="$work/listening" timeout -k 5 90 /usr/bin/python3 "$reader" &
  reader_pid=$!
  for _ in $(seq 1 100); do
    [ -e "$work/listening" ] || ! kill -0 "$reader_pid" 2>/dev/null && break
    sleep 0.2
  done

  # In French, as the program is written, with the comma as decimal separator.
  LC_ALL=fr_FR.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" \
    "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  echo "$program_pid" >>"$work/pids"

  wait "$reader_pid"
  status=$?
  reader_pid=""
  if [ "$status" -eq 124 ]; then
    echo "FAIL: the reader script did not end within 90 s" >&2
  fi
  if [ "$status" -ne 0 ]; then
    echo "-- program output:" >&2
    cat "$work/program.log" >&2
  fi
  exit "$status"
fi

program="$1"
reader="$2"
work="$3"

missing=()
for tool in Xvfb dbus-run-session dbus-send xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); import pyatspi' \
  >/dev/null 2>&1 || missing+=("pyatspi for /usr/bin/python3")
if [ ${#missing[@]} -ne 0 ]; then
  echo "FAIL: missing ${missing[*]}; scripts/install-deps.sh test installs them" >&2
  exit 1
fi

rm -rf "$work"
mkdir -p "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
: >"$work/pids"
xvfb_pid=""
session_pid=""
stop() {
  # The processes started inside the session are stopped there, which empties the list; what it
  # still holds was left when the session was cut short.
  for pid in $session_pid $(cat "$work/pids") $xvfb_pid; do
    kill "$pid" 2>/dev/null
  done
  for pid in $session_pid $xvfb_pid; do
    wait "$pid" 2>/dev/null
  done
}
trap stop EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1600x1200x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 50); do
  [ -s "$work/display" ] && break
  sleep 0.2
done
if [ ! -s "$work/display" ]; then
  echo "FAIL: Xvfb did not start within 10 s:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

timeout -k 5 120 dbus-run-session -- "$0" --inside-session "$program" "$reader" "$work" &
session_pid=$!
wait "$session_pid"
status=$?
session_pid=""
if [ "$status" -eq 124 ]; then
  echo "FAIL: the D-Bus session did not end within 120 s" >&2
fi
exit "$status"
