#!/usr/bin/env bash
# The game's own window on a virtual display (Xvfb): how long it takes to show its first picture, and what it costs
# at rest on the title screen, in a share of one core and in resident memory.
#   tools/bench/whole_game.sh [BUILD_DIR] [REST_SECONDS]
# Starts twice: once on an empty user folder (the data set is copied first) and once on the same folder again.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
rest=${2:-10}
game="$build/xinhuo"
[[ -x "$game" ]] || { echo "no $game: build first" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing: tools/install_packages.sh installs it" >&2; exit 2; }

work=$(mktemp -d)
# A display number that no other X server holds.
n=$((90 + RANDOM % 400))
while [[ -e "/tmp/.X$n-lock" || -e "/tmp/.X11-unix/X$n" ]]; do n=$((n + 1)); done
display=:$n
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game_pid=
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do
  [[ -e "/tmp/.X11-unix/X$n" ]] && break
  sleep 0.1
done
kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

run() {
  local label=$1 out="$work/$1.log"
  local begun
  begun=$(date +%s%N)
  DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --user-dir "$work/user" >"$out" 2>&1 &
  game_pid=$!
  local line=
  for _ in $(seq 200); do
    line=$(grep -m1 -o '第一幅画面：启动后 [0-9]* 毫秒' "$out" || true)
    [[ -n "$line" ]] && break
    sleep 0.01
  done
  local seen=$((($(date +%s%N) - begun) / 1000000))
  [[ -n "$line" ]] || { echo "$label: no first picture in 2 s"; cat "$out"; exit 1; }
  sleep 2
  local t0 c0 t1 c1
  t0=$(date +%s%N)
  c0=$(cpu_ticks "$game_pid")
  sleep "$rest"
  c1=$(cpu_ticks "$game_pid")
  t1=$(date +%s%N)
  local rss
  rss=$(awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$game_pid/status")
  local share
  share=$(awk -v c=$((c1 - c0)) -v hz="$ticks" -v ns=$((t1 - t0)) 'BEGIN {printf "%.2f", 100 * c / hz / (ns / 1e9)}')
  echo "$label: first picture ${line#第一幅画面：启动后 } after main (${seen} ms from exec, seen by polling the log)," \
    "at rest on the title screen ${share}% of a core over ${rest} s, resident ${rss} MB"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}

run "first start"
run "second start"
