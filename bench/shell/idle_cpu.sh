#!/bin/bash
# CPU share of every program standing idle at its table on the desktop, and
# of the main client alone and after a game or the cashier has ended.
#
# Each program starts in turn through the real main client on a session bus
# of its own: `dbus-run-session -- <stage>/mainclient <program>`. Once its
# window is shown and the screen has stopped changing (or has kept changing
# for the whole wait: the table moves by itself), the CPU time that the
# kernel counts for the program, the main client and the bus daemon
# (utime + stime of /proc/<pid>/stat) is read over the measured span. One row
# a program, in % of one core; "still" says whether the screen at the end of
# the span is the one at its start.
#
#   bench/shell/idle_cpu.sh [--stage DIR] [--seconds N] [--display :NN] [program...]
#
# --display starts Xvfb and openbox on that display for the run; without it
# DISPLAY must name a running display with a window manager. The stage is
# copied first: the run writes its account store and saved games there.
set -u

stage=build/plain/stage
seconds=10
display=
programs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --stage) stage=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    *) programs+=("$1"); shift ;;
  esac
done
[ ${#programs[@]} -gt 0 ] ||
  programs=(craps paigow blackjack caribbean keno baccarat videopoker roulette slot cashier)
[ -x "$stage/mainclient" ] || { echo "no staged main client in $stage" >&2; exit 1; }
for tool in xdotool xwd dbus-run-session md5sum; do
  command -v $tool >/dev/null || { echo "needs $tool" >&2; exit 1; }
done

started=()
work=$(mktemp -d /tmp/idle_cpu.XXXXXX)
finish() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap finish EXIT
cp -r "$stage" "$work/stage"
stage=$work/stage

if [ -n "$display" ]; then
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null &
  started+=($!)
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  started+=($!)
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
fi
[ -n "${DISPLAY:-}" ] || { echo "needs DISPLAY or --display" >&2; exit 1; }
# The pointer rests in a corner, off every window.
xdotool mousemove 0 0

hz=$(getconf CLK_TCK)

ticks() { # utime + stime of a process, empty when it is gone
  [ -r "/proc/$1/stat" ] && sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

child() { # the first child of $1 running program $2
  local pid
  for pid in $(pgrep -P "$1"); do
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$2" ] && { echo "$pid"; return; }
  done
}

screen() { xwd -root -silent | md5sum | cut -c1-32; }

# Waits for a shown window of pid (up to 20 s), then for the screen to stay
# the same over one second (up to 20 s). Prints the last screen's sum.
shown_and_still() {
  local pid=$1 i last now same=0
  for i in $(seq 200); do
    xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
    sleep 0.1
  done
  last=$(screen)
  for i in $(seq 80); do
    sleep 0.25
    now=$(screen)
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
    last=$now
    [ $same -ge 4 ] && break
  done
  echo "$last"
}

# Prints "<%cpu> ..." of each pid over the span.
measure() {
  local pid before=() after=() i
  for pid in "$@"; do before+=("$(ticks "$pid")"); done
  sleep "$seconds"
  for pid in "$@"; do after+=("$(ticks "$pid")"); done
  for i in "${!before[@]}"; do
    if [ -n "${after[$i]}" ] && [ -n "${before[$i]}" ]; then
      awk -v t=$((after[i] - before[i])) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%8.2f", 100 * t / hz / s }'
    else
      printf "%8s" gone
    fi
  done
}

# Ends a program as a player does: the window's close, then Enter for the
# question it may ask; killed if it still runs after that.
close_program() {
  local pid=$1 win i
  win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
  [ -n "$win" ] && xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4 2>/dev/null
  for i in $(seq 100); do
    [ -d "/proc/$pid" ] || return 0
    [ $((i % 10)) -eq 5 ] && xdotool key Return 2>/dev/null
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
}

# Starts the main client with the given arguments on a bus of its own; sets
# session, bus and client to their pids.
start_session() {
  dbus-run-session -- "$stage/mainclient" "$@" >/dev/null 2>&1 &
  session=$!
  started+=($session)
  bus= client=
  for _ in $(seq 100); do
    bus=$(child $session dbus-daemon)
    client=$(child $session mainclient)
    [ -n "$bus" ] && [ -n "$client" ] && return 0
    sleep 0.1
  done
  return 1
}

end_session() {
  kill "$client" 2>/dev/null
  wait "$session" 2>/dev/null
}

printf "%-12s %8s %8s %8s  %s\n" program "program%" "client%" "bus%" still
for name in "${programs[@]}"; do
  rm -f "$stage/games/$name/db_savef"
  start_session "$name" || { echo "$name: the main client did not start" >&2; continue; }
  game=
  for _ in $(seq 200); do game=$(child "$client" "$name"); [ -n "$game" ] && break; sleep 0.1; done
  [ -n "$game" ] || { echo "$name: did not start" >&2; end_session; continue; }
  first=$(shown_and_still "$game")
  row=$(measure "$game" "$client" "$bus")
  [ "$(screen)" = "$first" ] && still=yes || still=no
  printf "%-12s %s  %s\n" "$name" "$row" "$still"
  close_program "$game"
  end_session
done

# The main client with no program, then after a game and the cashier ended.
start_session || { echo "the main client did not start alone" >&2; exit 1; }
shown_and_still "$client" >/dev/null
address=$(tr '\0' '\n' <"/proc/$client/environ" | grep '^DBUS_SESSION_BUS_ADDRESS=')
printf "%-12s %8s %s %s\n" "client alone" - "$(measure "$client" "$bus")" ""
for name in craps cashier; do
  rm -f "$stage/games/$name/db_savef"
  (cd "$stage/games/$name" && exec env "$address" "./$name") >/dev/null 2>&1 &
  game=$!
  shown_and_still "$game" >/dev/null
  close_program "$game"
  wait "$game" 2>/dev/null
  shown_and_still "$client" >/dev/null
  printf "%-12s %8s %s %s\n" "after $name" - "$(measure "$client" "$bus")" ""
done
end_session
