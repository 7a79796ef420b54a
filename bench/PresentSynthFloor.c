/* The floor of the running game's work, for bench/running_game.sh: an 840x480
 * window presented ten times a second through its software surface, and one
 * FluidSynth synth with the game's settings (44.1 kHz, float, 1024 frames, gain
 * 2.2, polyphony 128, TimGM6mb, the -10 dB master volume) looping one MIDI file
 * through SDL audio. Nothing else.
 * With "-" for the MIDI file it is the present-only reference: no audio, and SDL's
 * own default present path.
 * Usage: present_synth_floor <midi file | -> [x y] */
#include <SDL.h>
#include <fluidsynth.h>
#include <stdio.h>
#include <stdlib.h>

static fluid_synth_t* synth;
static float left[1024], right[1024];

static void Mix(void* unused, Uint8* stream, int len) {
    (void)unused;
    float* out = (float*)stream;
    int frames = len / (int)(2 * sizeof(float));
    while (frames > 0) {
        const int n = frames < 1024 ? frames : 1024;
        for (int i = 0; i < n; ++i) left[i] = right[i] = 0.0f;
        fluid_synth_write_float(synth, n, left, 0, 1, right, 0, 1);
        const float volume = 0.31622777f; /* -10 dB */
        for (int i = 0; i < n; ++i) {
            float l = left[i] * volume, r = right[i] * volume;
            out[2 * i] = l < -1.0f ? -1.0f : l > 1.0f ? 1.0f : l;
            out[2 * i + 1] = r < -1.0f ? -1.0f : r > 1.0f ? 1.0f : r;
        }
        out += 2 * n;
        frames -= n;
    }
}

/* Ten presents a second until the window is closed. */
static int Present(SDL_Window* w) {
    for (Uint32 frame = 0;; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return 0;
        }
        SDL_Surface* s = SDL_GetWindowSurface(w);
        if (s != NULL) {
            SDL_FillRect(s, NULL, SDL_MapRGB(s->format, frame & 0xFF, 0x80, 0x40));
            SDL_UpdateWindowSurface(w);
        }
        SDL_Delay(100);
    }
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s <midi file | -> [x y]\n", argv[0]);
        return 2;
    }
    const int x = argc > 3 ? atoi(argv[2]) : 1000, y = argc > 3 ? atoi(argv[3]) : 0;
    const int music = argv[1][0] != '-' || argv[1][1] != '\0';
    if (music) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(music ? SDL_INIT_VIDEO | SDL_INIT_AUDIO : SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow(music ? "floor" : "reference", x, y, 840, 480, 0);
    if (w == NULL) return 1;
    if (!music) return Present(w);

    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", 44100);
    fluid_settings_setnum(settings, "synth.gain", 2.2);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    fluid_settings_setint(settings, "synth.polyphony", 128);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "player.reset-synth", 1);
    synth = new_fluid_synth(settings);
    if (synth == NULL || fluid_synth_sfload(synth, "/usr/share/sounds/sf2/TimGM6mb.sf2", 1) < 0)
        return 1;
    fluid_player_t* player = new_fluid_player(synth);
    if (player == NULL || fluid_player_add(player, argv[1]) != FLUID_OK) return 1;
    fluid_player_set_loop(player, -1);
    fluid_player_play(player);

    SDL_AudioSpec want = {0}, have;
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Mix;
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(NULL, 0, &want, &have, 0);
    if (device == 0) {
        fprintf(stderr, "no audio device: %s\n", SDL_GetError());
        return 1;
    }
    SDL_PauseAudioDevice(device, 0);
    return Present(w);
}
