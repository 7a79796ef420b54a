#!/usr/bin/env bash
# Time from exec to the first frame on screen, for the game (its first title frame)
# and for a minimal SDL2 program (one filled 840x480 window), run in turns, RUNS each;
# prints each program's median and their ratio.
# A preloaded shim notes the first window present whose pixels are not all white
# (the game shows its white client before the title's first paint), writes the time
# since exec and ends the process there.
# Usage: [DISPLAY=:N] bench/startup_time.sh [game folder] [runs]
# Without DISPLAY it starts its own Xvfb.
# The game folder defaults to build/release/game; runs to 10.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./scripts_common.sh
. bench/display.sh
GAME_DIR=$(cd "${1:-build/release/game}" && pwd)
RUNS=${2:-10}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d)
trap 'rm -rf "$work"; bench_display_stop' EXIT
bench_display

# ---- the shim: the first non-white present ----
cat > "$work/first_frame.c" <<'C'
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int Painted(SDL_Window* w) {
    SDL_Surface* s = SDL_GetWindowSurface(w);
    if (s == NULL || s->format->BytesPerPixel != 4) return 1;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row = (const Uint32*)((const Uint8*)s->pixels + (size_t)y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF) return 1;
        }
    }
    return 0;
}

static void Note(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    const double now = t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    const char* t0 = getenv("FIRST_FRAME_T0");
    const char* out = getenv("FIRST_FRAME_OUT");
    FILE* f = out != NULL ? fopen(out, "w") : NULL;
    if (f != NULL && t0 != NULL) {
        fprintf(f, "%.2f\n", now - atof(t0));
        fclose(f);
    }
    _exit(0);
}

int SDL_UpdateWindowSurface(SDL_Window* w) {
    static int (*next)(SDL_Window*);
    if (next == NULL) next = (int (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    const int r = next(w);
    if (Painted(w)) Note();
    return r;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const SDL_Rect* rects, int n) {
    static int (*next)(SDL_Window*, const SDL_Rect*, int);
    if (next == NULL)
        next = (int (*)(SDL_Window*, const SDL_Rect*, int))dlsym(RTLD_NEXT,
                                                                "SDL_UpdateWindowSurfaceRects");
    const int r = next(w, rects, n);
    if (Painted(w)) Note();
    return r;
}
C
# ---- the launcher: notes the time, then execs ----
cat > "$work/launch.c" <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
int main(int argc, char** argv) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    char t0[64];
    snprintf(t0, sizeof t0, "%.3f", t.tv_sec * 1e3 + t.tv_nsec / 1e6);
    setenv("FIRST_FRAME_T0", t0, 1);
    if (argc < 2) return 2;
    execv(argv[1], argv + 1);
    return 127;
}
C
# ---- the minimal SDL2 program ----
cat > "$work/minimal.c" <<'C'
#include <SDL.h>
int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("minimal", 150, 150, 840, 480, 0);
    if (w == NULL) return 1;
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return 0;
        }
        SDL_Surface* s = SDL_GetWindowSurface(w);
        if (s != NULL) {
            SDL_FillRect(s, NULL, SDL_MapRGB(s->format, 0x20, 0x80, 0x40));
            SDL_UpdateWindowSurface(w);
        }
        SDL_Delay(10);
    }
}
C
# shellcheck disable=SC2046
cc -O2 -shared -fPIC -o "$work/first_frame.so" "$work/first_frame.c" $(pkg-config --cflags sdl2) -ldl
cc -O2 -o "$work/launch" "$work/launch.c"
# shellcheck disable=SC2046
cc -O2 -o "$work/minimal" "$work/minimal.c" $(pkg-config --cflags --libs sdl2)

# One run: the time to the first frame in ms, or "none".
run() {
  local dir=$1 program=$2 out="$work/t"
  rm -f "$out"
  (cd "$dir" && FIRST_FRAME_OUT="$out" LD_PRELOAD="$work/first_frame.so" \
    timeout 20 "$work/launch" "$program" >/dev/null 2>&1) || true
  if [ -s "$out" ]; then cat "$out"; else echo none; fi
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run "$GAME_DIR" "$GAME_DIR/zorvant2" >/dev/null  # warm the caches once
run "$work" "$work/minimal" >/dev/null
: >"$work/game.times"
: >"$work/minimal.times"
for _ in $(seq "$RUNS"); do
  run "$GAME_DIR" "$GAME_DIR/zorvant2" >>"$work/game.times"
  run "$work" "$work/minimal" >>"$work/minimal.times"
done
if grep -q none "$work/game.times" "$work/minimal.times"; then
  echo "FAIL: a run showed no frame"
  exit 1
fi
game=$(median <"$work/game.times")
minimal=$(median <"$work/minimal.times")
echo "game, first title frame: median $game ms of $(tr '\n' ' ' <"$work/game.times")"
echo "minimal SDL2 program, first frame: median $minimal ms of $(tr '\n' ' ' <"$work/minimal.times")"
echo "$game $minimal" | awk '{ printf "game / minimal: %.2f\n", $1 / $2 }'
