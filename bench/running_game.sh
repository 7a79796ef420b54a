#!/usr/bin/env bash
# The running game beside a minimal SDL2 program that presents an 840x480 window
# ten times a second (the reference: bench/PresentSynthFloor.c given "-"), and beside
# the floor of the game's work (the same program given the game's field piece: the
# window presented the same way, and FluidSynth with the game's settings playing the
# piece through SDL audio), all on one X display (Xvfb is fine):
#  - the game keeps one window from start-up on (fails if it is replaced),
#  - a spectator game (観戦 from the title) runs for MONTHS months,
#  - CPU of one core in the field phase, the command phase and the reference,
#    peak resident memory and the most threads are printed,
#  - the game's CPU over the whole watch beside the floor's over the same time, as a ratio.
# Usage: [DISPLAY=:N] bench/running_game.sh [game folder] [months]
# Without DISPLAY it starts its own Xvfb. A display given must hold both windows side
# by side, e.g. Xvfb :N -screen 0 1920x1080x24.
# The game folder defaults to build/release/game. The reference uses SDL's own
# default present path unless REF_SOFTWARE=1. The game's own present path can be
# switched with SDL_FRAMEBUFFER_ACCELERATION=1 (then set ALLOW_REPLACED=1: SDL
# replaces the window to get its OpenGL context).
set -euo pipefail
cd "$(dirname "$0")/.."
. ./scripts_common.sh
. bench/display.sh
GAME_DIR=$(cd "${1:-build/release/game}" && pwd)
MONTHS=${2:-12}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d)
game_pid=""
ref_pid=""
floor_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$ref_pid" ] && kill "$ref_pid" 2>/dev/null || true
  [ -n "$floor_pid" ] && kill "$floor_pid" 2>/dev/null || true
  rm -rf "$work"
  bench_display_stop
}
trap cleanup EXIT
bench_display xdotool imagemagick bc

# shellcheck disable=SC2046
cc -O2 -o "$work/floor" bench/PresentSynthFloor.c $(pkg-config --cflags --libs sdl2 fluidsynth)

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # user + system, clock ticks
status() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
hz=$(getconf CLK_TCK)

# ---- start-up: one window, never replaced ----
# Every top-level window made on the display is logged while the game starts.
xev -root -event substructure >"$work/xev.log" 2>&1 &
xev_pid=$!
sleep 0.5
(cd "$GAME_DIR" && exec ./zorvant2 >"$work/game.log" 2>&1) &
game_pid=$!
win=""
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  sleep 0.05
done
sleep 2
kill "$xev_pid" 2>/dev/null || true
wait "$xev_pid" 2>/dev/null || true
windows=$(grep -c '^CreateNotify' "$work/xev.log" || true)
echo "windows created at start-up: $windows"
if [ -z "$win" ] || { [ "$windows" -ne 1 ] && [ -z "${ALLOW_REPLACED:-}" ]; }; then
  echo "FAIL: the game window was replaced (or never shown) at start-up"
  exit 1
fi

# ---- a spectator game: new game, then 観戦 ----
xdotool mousemove --window "$win" 300 438 click 1
sleep 1
xdotool mousemove --window "$win" 590 362 click 1
xdotool mousemove --window "$win" 830 5  # park the pointer off the units

if [ -n "${REF_SOFTWARE:-}" ]; then
  SDL_FRAMEBUFFER_ACCELERATION=0 "$work/floor" - 1000 0 >/dev/null 2>&1 &
else
  env -u SDL_FRAMEBUFFER_ACCELERATION "$work/floor" - 1000 0 >/dev/null 2>&1 &
fi
ref_pid=$!
# The floor loads its soundfont on one thread, as the game does.
OMP_NUM_THREADS=1 "$work/floor" "$GAME_DIR/MUSIC/tessamorvind_4_field11.mid" 1000 520 \
  >/dev/null 2>&1 &
floor_pid=$!

# The command screen's menu column is dark brown at these two pixels; the field
# map is not.
phase() {
  local a b
  a=$(import -window "$win" -crop 1x1+5+300 -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-F]\{6\}' || true)
  b=$(import -window "$win" -crop 1x1+135+400 -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-F]\{6\}' || true)
  if [ "$a" = "#2A180E" ] && [ "$b" = "#2A180E" ]; then echo command; else echo field; fi
}

field_ticks=0 field_secs=0 command_ticks=0 command_secs=0
months=0 last=command threads=0
sleep 1
ref_start=$(ticks "$ref_pid")
floor_start=$(ticks "$floor_pid")
game_start=$(ticks "$game_pid")
start=$(date +%s.%N)
while [ "$months" -lt "$MONTHS" ] && kill -0 "$game_pid" 2>/dev/null; do
  t0=$(ticks "$game_pid"); s0=$(date +%s.%N)
  sleep 1
  t1=$(ticks "$game_pid"); s1=$(date +%s.%N)
  p=$(phase)
  secs=$(echo "$s1 - $s0" | bc -l)
  if [ "$p" = field ]; then
    field_ticks=$((field_ticks + t1 - t0)); field_secs=$(echo "$field_secs + $secs" | bc -l)
  else
    command_ticks=$((command_ticks + t1 - t0)); command_secs=$(echo "$command_secs + $secs" | bc -l)
    [ "$last" = field ] && months=$((months + 1))
  fi
  last=$p
  [ -n "${VERBOSE:-}" ] && echo "$p $((t1 - t0))" >&2
  th=$(status "$game_pid" Threads); [ "$th" -gt "$threads" ] && threads=$th
done
end=$(date +%s.%N)
game_all=$(ticks "$game_pid")
ref_cpu=$(echo "100 * ($(ticks "$ref_pid") - $ref_start) / $hz / ($end - $start)" | bc -l)
floor_cpu=$(echo "100 * ($(ticks "$floor_pid") - $floor_start) / $hz / ($end - $start)" | bc -l)
game_cpu=$(echo "100 * ($game_all - $game_start) / $hz / ($end - $start)" | bc -l)

pct() { echo "$1 $2" | awk -v hz="$hz" '{ if ($2 > 0) printf "%.2f", 100 * $1 / hz / $2; else print "n/a" }'; }
field_cpu=$(pct "$field_ticks" "$field_secs")
echo "months watched: $months (field ${field_secs%.*} s, command ${command_secs%.*} s)"
echo "field phase CPU: $field_cpu % of one core"
echo "command phase CPU: $(pct "$command_ticks" "$command_secs") % of one core"
printf 'reference CPU: %.2f %% of one core (RSS %s kB)\n' "$ref_cpu" "$(status "$ref_pid" VmHWM)"
echo "$field_cpu $ref_cpu" | awk '{ if ($2 > 0) printf "field / reference: %.2f\n", $1 / $2 }'
printf 'floor CPU: %.2f %% of one core (RSS %s kB, threads %s)\n' "$floor_cpu" \
  "$(status "$floor_pid" VmHWM)" "$(status "$floor_pid" Threads)"
printf 'game CPU over the watch: %.2f %% of one core\n' "$game_cpu"
echo "$game_cpu $floor_cpu" | awk '{ if ($2 > 0) printf "game / floor: %.2f\n", $1 / $2 }'
echo "game peak RSS: $(status "$game_pid" VmHWM) kB, most threads: $threads"
