// The music layer: one FluidSynth synth per playing instance, sequenced by
// its own MIDI file player on the synth's sample clock, mixed per performance
// with its master volume into the SDL audio callback. One soundfont is loaded
// once for the process and shared by every synth.
#include "platform/Music.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fluidsynth.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace plat::music {

namespace {

// FluidSynth loads a soundfont in an OpenMP parallel region, which would start a
// pool of one thread per core that stays for the whole run. When FluidSynth brought
// OpenMP's runtime into the process, the load runs on this thread alone; the
// runtime is looked up, not linked, so nothing of ours depends on it.
int LoadOnOneThread(fluid_synth_t* synth, const char* path) {
    using GetThreads = int (*)();
    using SetThreads = void (*)(int);
    // RTLD_DEFAULT searches the libraries already loaded into the process, so both lookups give
    // null when no OpenMP runtime is present, and the font is then loaded the plain way.
    const auto get = reinterpret_cast<GetThreads>(dlsym(RTLD_DEFAULT, "omp_get_max_threads"));
    const auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
    if (get == nullptr || set == nullptr) return fluid_synth_sfload(synth, path, 0);
    // The previous thread limit is put back after the load, so other OpenMP work started from this
    // thread keeps its setting.
    const int threads = get();
    set(1);
    const int id = fluid_synth_sfload(synth, path, 0);
    set(threads);
    return id;
}

}  // namespace

// Holds the directory that LoadSegmentFromFile puts in front of relative paths.
struct Loader {
    std::string dir;
};

// A token without behaviour: it is created and released like the other objects, but PlaySegmentEx
// ignores it.
struct AudioPath {
    int unused = 0;
};

// The file's bytes, shared between a segment and its playing instances, so releasing the segment
// does not take them from a piece that still sounds.
struct SegmentData {
    std::vector<uint8_t> midi;
};

struct Segment {
    int id = 0;
    std::string name;
    std::shared_ptr<const SegmentData> data;
    // Set by SetLoopPoints. While it is false, PlaySegmentEx plays the piece once, whatever loop
    // holds.
    bool wholeLoop = false;
    int loop = 1;  // fluid player's play count; -1 for ever
};

namespace {

constexpr double kSynthGain = 2.2;

// One sounding piece. It has no destructor and copies as plain pointers, so the copy in
// Performance::instances is the owner, and DeleteInstance must run before an entry is dropped.
struct Instance {
    int segmentId = 0;
    std::string name;
    std::shared_ptr<const SegmentData> data;  // kept while the player may read it
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    bool done = false;
};

}  // namespace

// Registered in State::performances from creation to Release. Closing it stops its pieces for good
// but keeps the object, so the caller must still release it.
struct Performance {
    int number = 0;
    bool closed = false;
    // Set by InitAudio, even when no device could be opened; PlaySegmentEx refuses to start
    // anything before that.
    bool audioReady = false;
    // Linear factor applied while mixing, so a volume change reaches pieces that are already
    // playing.
    float gain = 1.0f;
    std::vector<Instance> instances;
};

namespace {

// Process-wide state shared by the game's calls and SDL's audio thread. The mutex guards the
// fields and the instances hanging off the performances. It is not recursive, so a helper that
// takes it must not be called with it held.
struct State {
    std::mutex mutex;
    bool shutDown = false;
    int deviceChoice = -1;  // -1 automatic, 0 off, 1 on
    // Set before the attempt, so a failed opening is not repeated on each InitAudio;
    // UseAudioDevice(false) clears it.
    bool deviceTried = false;
    SDL_AudioDeviceID device = 0;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* fontHolder = nullptr;  // keeps the shared soundfont
    fluid_sfont_t* sfont = nullptr;
    bool sfontTried = false;
    std::vector<Performance*> performances;
    std::vector<std::string> history;
    int nextPerformance = 1;
    // Starts at 1 because StopInstances takes segment id 0 to mean all pieces.
    int nextSegment = 1;
    // Scratch channels for one instance at a time, reused by MixPerformance under the lock.
    std::vector<float> left, right;
    int failStep = 0;
};

// Never destroyed: the game's static music objects release after exit starts.
State& S() {
    static State* state = new State;
    return *state;
}

void Quiet(int, const char*, void*) {}

// Creates the shared settings on first use and returns null if that fails. Callers hold the lock.
fluid_settings_t* Settings(State& s) {
    if (s.settings == nullptr) {
        // The log functions are replaced before the settings are created, so messages from that
        // step are silenced too.
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
            fluid_set_log_function(level, Quiet, nullptr);
        }
        s.settings = new_fluid_settings();
        if (s.settings != nullptr) {
            // Must equal the rate asked of SDL in OpenDevice, or pieces would play at the wrong
            // pitch and speed.
            fluid_settings_setnum(s.settings, "synth.sample-rate", kSampleRate);
            // FluidSynth's default gain (0.2) leaves the pieces some 20 dB under a
            // normal playback level once the master volume is applied.
            fluid_settings_setnum(s.settings, "synth.gain", kSynthGain);
            fluid_settings_setint(s.settings, "synth.lock-memory", 0);
            // The synths do no locking of their own. A new synth is known to its creating thread
            // alone until PlaySegmentEx publishes it; from then on the state's mutex must cover
            // each use.
            fluid_settings_setint(s.settings, "synth.threadsafe-api", 0);
            fluid_settings_setint(s.settings, "synth.polyphony", 128);
            // The player advances with the samples rendered, not with a system timer. A piece
            // therefore stands still until it is mixed, and Render can move it forward without a
            // device.
            fluid_settings_setstr(s.settings, "player.timing-source", "sample");
            fluid_settings_setint(s.settings, "player.reset-synth", 1);
        }
    }
    return s.settings;
}

// Tries the candidate fonts in order and keeps the first that loads. The attempt is made once,
// whether it succeeds or not; without a font, pieces still play but are silent. Called with the
// lock held.
void LoadSoundfont(State& s) {
    if (s.sfontTried) return;
    s.sfontTried = true;
    fluid_settings_t* settings = Settings(s);
    if (settings == nullptr) return;
    static const char* const kFonts[] = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    };
    for (const char* path : kFonts) {
        if (!fluid_is_soundfont(path)) continue;
        fluid_synth_t* holder = new_fluid_synth(settings);
        if (holder == nullptr) return;
        const int id = LoadOnOneThread(holder, path);
        if (id != FLUID_FAILED) {
            // The holder synth must stay alive, since it owns the font that the other synths
            // borrow.
            s.fontHolder = holder;
            s.sfont = fluid_synth_get_sfont_by_id(holder, id);
            return;
        }
        delete_fluid_synth(holder);
    }
}

// Frees the player before the synth it drives. The pointers are nulled, so a second call does
// nothing, and the null synth is the mark Compact looks for. Called with the lock held.
void DeleteInstance(State& s, Instance& in) {
    if (in.player != nullptr) {
        fluid_player_stop(in.player);
        delete_fluid_player(in.player);
        in.player = nullptr;
    }
    if (in.synth != nullptr) {
        // The shared soundfont belongs to the holder, not to this synth.
        if (s.sfont != nullptr) fluid_synth_remove_sfont(in.synth, s.sfont);
        delete_fluid_synth(in.synth);
        in.synth = nullptr;
    }
}

// Drops the instances already deleted.
void Compact(Performance* p) {
    // remove_if keeps the order of the remaining entries, which Playing reports as the order of
    // starting.
    auto& v = p->instances;
    v.erase(
        std::remove_if(v.begin(), v.end(), [](const Instance& in) { return in.synth == nullptr; }),
        v.end());
}

// Deletes first and compacts afterwards, so the vector does not change while it is being walked.
// Called with the lock held.
void StopInstances(State& s, Performance* p, int segmentId /* 0: all */) {
    for (auto& in : p->instances) {
        if (segmentId == 0 || in.segmentId == segmentId) DeleteInstance(s, in);
    }
    Compact(p);
}

// Compares the pointer with the registered ones and does not dereference it, so a performance
// already released is simply not found. Called with the lock held.
bool Known(State& s, Performance* p) {
    return p != nullptr &&
           std::find(s.performances.begin(), s.performances.end(), p) != s.performances.end();
}

// Adds one performance's pieces to the mix. Called with the lock held.
void MixPerformance(State& s, Performance* p, float* out, int frames) {
    if (p->instances.empty()) return;
    // The buffers grow to the largest block asked for and keep that size, so later blocks need no
    // allocation.
    if (static_cast<int>(s.left.size()) < frames) {
        s.left.resize(frames);
        s.right.resize(frames);
    }
    for (auto& in : p->instances) {
        if (in.done || in.synth == nullptr) continue;
        std::fill(s.left.begin(), s.left.begin() + frames, 0.0f);
        std::fill(s.right.begin(), s.right.begin() + frames, 0.0f);
        // Writes the two channels to separate buffers (offset 0, step 1), and at the same time
        // moves the piece's player forward by this many frames.
        fluid_synth_write_float(in.synth, frames, s.left.data(), 0, 1, s.right.data(), 0, 1);
        for (int i = 0; i < frames; ++i) {
            // Interleaves and adds to what is already in out: frame 3, for example, goes to out[6]
            // and out[7]. The caller must have cleared the buffer.
            out[size_t{2} * i] += s.left[i] * p->gain;
            out[size_t{2} * i + 1] += s.right[i] * p->gain;
        }
        // Checked after the block has been added, so the block in which the player reaches its end
        // is still heard.
        if (in.player == nullptr || fluid_player_get_status(in.player) == FLUID_PLAYER_DONE) {
            in.done = true;
        }
    }
    // Finished pieces are dropped.
    bool any = false;
    for (auto& in : p->instances) {
        if (in.done) {
            DeleteInstance(s, in);
            any = true;
        }
    }
    if (any) Compact(p);
}

// Runs on SDL's audio thread. SDL gives the length in bytes, and a stereo float frame takes 8, so
// 8192 bytes are 1024 frames.
void AudioCallback(void*, Uint8* stream, int len) {
    State& s = S();
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = len / static_cast<int>(2 * sizeof(float));
    // Silence comes first because mixing only adds, and because the return after shutdown must
    // leave a valid buffer.
    std::fill(out, out + ptrdiff_t{2} * frames, 0.0f);
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.shutDown) return;
    for (Performance* p : s.performances) {
        if (!p->closed) MixPerformance(s, p, out, frames);
    }
    // Limits the finished sum, not the single pieces: two samples of 0.7 add up to 1.4 and go out
    // as 1.0.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Keeps the sound libraries' own complaints about missing devices (ALSA prints a
// dozen lines) off stderr while it lives; our one line says what matters.
class QuietStderr {
public:
    // Points descriptor 2 at /dev/null and keeps a duplicate of the real one. This affects the
    // whole process, so the object should live no longer than the calls it covers.
    QuietStderr() : saved(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // If any step fails, stderr is restored at once; saved becomes -1, and the destructor then
        // has nothing to do.
        if (saved < 0 || null < 0 || dup2(null, STDERR_FILENO) < 0) Restore();
        if (null >= 0) close(null);
    }
    ~QuietStderr() { Restore(); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    void Restore() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }
    int saved;
};

// Opens the SDL audio device once, if output is wanted. Called without the
// lock: SDL's device lock and ours are never held together by this thread.
void OpenDevice(State& s) {
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.deviceTried || s.shutDown) return;
        // An explicit choice wins; in automatic mode the device is opened only while SDL's video
        // subsystem is running.
        const bool want =
            s.deviceChoice == 1 || (s.deviceChoice == -1 && SDL_WasInit(SDL_INIT_VIDEO) != 0);
        if (!want) return;
        s.deviceTried = true;
    }
    auto off = [] {
        std::fprintf(stderr, "music: no audio device could be opened (%s); the music is off\n",
                     SDL_GetError());
    };
    SDL_AudioDeviceID device = 0;
    {
        QuietStderr quiet;
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec spec{};
            spec.freq = kSampleRate;
            spec.format = AUDIO_F32SYS;
            spec.channels = 2;
            spec.samples = 1024;
            spec.callback = AudioCallback;
            SDL_AudioSpec have{};
            // With no changes allowed (the last 0), SDL converts to the hardware's format itself,
            // so the callback can rely on stereo floats at kSampleRate.
            device = SDL_OpenAudioDevice(nullptr, 0, &spec, &have, 0);
        }
    }
    // QuietStderr's scope has ended here, so the message reaches the real stderr.
    if (device == 0) {
        off();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.device = device;
    }
    // SDL opens devices paused; the callback starts from here, after the handle has been stored.
    SDL_PauseAudioDevice(device, 0);
}

// Whether an injected failure of this set-up step is due (tests).
bool Fails(int step) {
    State& s = S();
    // Takes the lock itself, so callers must ask before they lock.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.failStep != step) return false;
    // A match disarms the failure, so it strikes once; calls for other steps leave it armed.
    s.failStep = 0;
    return true;
}

std::string Number(int n) { return std::to_string(n); }

}  // namespace

// ---- loaders and segments ----

bool CreateLoader(Loader** out) {
    if (out == nullptr) return false;
    *out = nullptr;
    if (Fails(1)) return false;
    *out = new (std::nothrow) Loader;
    return *out != nullptr;
}

bool SetSearchDirectory(Loader* loader, const std::string& dir) {
    if (loader == nullptr || Fails(2)) return false;
    loader->dir = dir;
    return true;
}

bool LoadSegmentFromFile(Loader* loader, const char* path, Segment** out) {
    if (out == nullptr) return false;
    *out = nullptr;
    if (loader == nullptr || path == nullptr) return false;
    std::string full = path;
    // Relative paths get the search directory in front: "/game" and "MUSIC/a.mid" give
    // "/game/MUSIC/a.mid". Absolute paths, and a directory equal to the current one, leave the
    // path as given.
    if (!loader->dir.empty() && loader->dir != CurrentDirectory() && path[0] != '/') {
        full = loader->dir + "/" + path;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(full.c_str(), bytes)) return false;
    // A standard MIDI file: the MThd chunk, then chunks that fit the file.
    if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) return false;
    size_t at = 0;
    int tracks = 0;
    // Walks chunk by chunk, each with a 4-byte tag and a 4-byte length. Fewer than 8 bytes left at
    // the end are ignored.
    while (at + 8 <= bytes.size()) {
        // The length is big-endian: the bytes 00 00 01 02 mean 258.
        const uint32_t len = (uint32_t{bytes[at + 4]} << 24) | (uint32_t{bytes[at + 5]} << 16) |
                             (uint32_t{bytes[at + 6]} << 8) | uint32_t{bytes[at + 7]};
        // The loop condition guarantees at + 8 <= size, so this subtraction cannot wrap below
        // zero.
        if (len > bytes.size() - at - 8) return false;
        // Chunks with other tags are stepped over, but a file without any track is refused below.
        if (std::memcmp(bytes.data() + at, "MTrk", 4) == 0) ++tracks;
        at += 8 + size_t{len};
    }
    if (tracks == 0) return false;
    auto data = std::make_shared<SegmentData>();
    data->midi = std::move(bytes);
    auto* seg = new (std::nothrow) Segment;
    if (seg == nullptr) return false;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        seg->id = S().nextSegment++;
    }
    // The path as the caller gave it, without the search directory; Playing and History report
    // this name.
    seg->name = path;
    seg->data = std::move(data);
    *out = seg;
    return true;
}

bool SetLoopPoints(Segment* seg, int64_t start, int64_t end) {
    if (seg == nullptr) return false;
    // Only whole-piece loops are supported.
    if (start != 0 || end != 0) return false;
    seg->wholeLoop = true;
    return true;
}

bool SetRepeats(Segment* seg, uint32_t repeats) {
    if (seg == nullptr) return false;
    if (repeats == 0xFFFFFFFFu) {
        seg->loop = -1;
    } else {
        // Repeats count the plays after the first, while the player wants the total: 0 gives 1,
        // and 2 gives 3. The sum is made in 64 bits and capped at INT_MAX, so a huge count cannot
        // turn negative and read as endless.
        seg->loop = static_cast<int>(std::min<uint64_t>(uint64_t{repeats} + 1, INT_MAX));
    }
    return true;
}

void SetStandardMidiFileParam(Segment*) {}
// Only checks its arguments: nothing has to be moved beforehand, since PlaySegmentEx takes the
// bytes from the segment.
bool Download(Segment* seg, Performance* p) { return seg != nullptr && p != nullptr; }
bool Unload(Segment* seg, Performance* p) { return seg != nullptr && p != nullptr; }

void Release(Loader* loader) { delete loader; }
// Instances still playing keep their own reference to the MIDI data and go on.
void Release(Segment* seg) { delete seg; }
void Release(AudioPath* path) { delete path; }

// ---- performances ----

bool CreatePerformance(Performance** out) {
    if (out == nullptr) return false;
    *out = nullptr;
    if (Fails(3)) return false;
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto* p = new (std::nothrow) Performance;
    if (p == nullptr) return false;
    p->number = s.nextPerformance++;
    // From here on Known accepts the pointer and the audio callback visits the performance.
    s.performances.push_back(p);
    *out = p;
    return true;
}

bool InitAudio(Performance* p, uint32_t, uint32_t channels, uint32_t) {
    if (Fails(4)) return false;
    State& s = S();
    // The outcome is deliberately not checked: without a device InitAudio still succeeds, and
    // pieces can be started and observed. It must come before the lock, which OpenDevice takes
    // itself.
    OpenDevice(s);
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Known(s, p) || p->closed || channels == 0) return false;
    p->audioReady = true;
    return true;
}

bool CreateStandardAudioPath(Performance* p, uint32_t, uint32_t, bool, AudioPath** out) {
    if (out == nullptr) return false;
    *out = nullptr;
    if (p == nullptr || Fails(5)) return false;
    *out = new (std::nothrow) AudioPath;
    return *out != nullptr;
}

// Works in three steps: check and fetch the shared objects under the lock, build the synth and
// player without it, then lock again to check once more and publish. Returns 0 on success and -1
// on failure.
int32_t PlaySegmentEx(Performance* p, Segment* seg, uint32_t, AudioPath*) {
    State& s = S();
    fluid_settings_t* settings = nullptr;
    fluid_sfont_t* sfont = nullptr;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.shutDown || !Known(s, p) || p->closed || !p->audioReady || seg == nullptr ||
            !seg->data) {
            return -1;
        }
        LoadSoundfont(s);
        settings = Settings(s);
        sfont = s.sfont;
    }
    // Missing settings end the call, but a missing soundfont does not: the instance then plays
    // silently.
    if (settings == nullptr) return -1;
    // The new instance is built outside the lock, so the audio callback runs on.
    Instance in;
    in.segmentId = seg->id;
    in.name = seg->name;
    in.data = seg->data;
    in.synth = new_fluid_synth(settings);
    if (in.synth == nullptr) return -1;
    in.player = new_fluid_player(in.synth);
    bool ok = in.player != nullptr && fluid_player_add_mem(in.player, seg->data->midi.data(),
                                                           seg->data->midi.size()) == FLUID_OK;
    if (ok) {
        // The loop count matters only for a segment marked as looping; others play once.
        fluid_player_set_loop(in.player, seg->wholeLoop ? seg->loop : 1);
        // This only readies the player. With sample timing no note is played before the first mix,
        // so the soundfont can still be attached below.
        ok = fluid_player_play(in.player) == FLUID_OK;
    }
    std::lock_guard<std::mutex> lock(s.mutex);
    // The lock was released meanwhile, so the performance may have been closed or released, or the
    // layer shut down. DeleteInstance then runs under the lock because it touches the shared font.
    if (!ok || s.shutDown || !Known(s, p) || p->closed) {
        DeleteInstance(s, in);
        return -1;
    }
    // The shared soundfont is touched only under the lock.
    if (sfont != nullptr) fluid_synth_add_sfont(in.synth, sfont);
    // The copy in the vector now owns the synth and player; the local one has no destructor and
    // just goes away.
    p->instances.push_back(in);
    s.history.push_back("play " + Number(p->number) + " " + seg->name);
    return 0;
}

void Stop(Performance* p) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.shutDown || !Known(s, p)) return;
    StopInstances(s, p, 0);
    s.history.push_back("stopall " + Number(p->number));
}

void StopEx(Performance* p, Segment* seg) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.shutDown || !Known(s, p) || seg == nullptr) return;
    // Matches by segment id, so several instances of the same segment stop together, on this
    // performance alone.
    StopInstances(s, p, seg->id);
    s.history.push_back("stop " + Number(p->number) + " " + seg->name);
}

void SetMasterVolume(Performance* p, int32_t hundredthsOfDb) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.shutDown || !Known(s, p)) return;
    // Hundredths of a decibel to a linear factor: 0 gives 1.0, -2000 (-20 dB) gives 0.1.
    p->gain = static_cast<float>(std::pow(10.0, hundredthsOfDb / 2000.0));
    s.history.push_back("volume " + Number(p->number) + " " + std::to_string(hundredthsOfDb));
}

void CloseDown(Performance* p) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Known(s, p) || p->closed) return;
    StopInstances(s, p, 0);
    p->closed = true;
    if (!s.shutDown) s.history.push_back("closedown " + Number(p->number));
}

// Has no shutdown check, so performances released after Shutdown are still unregistered and freed.
// Unknown pointers are ignored.
void Release(Performance* p) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Known(s, p)) return;
    StopInstances(s, p, 0);
    s.performances.erase(std::find(s.performances.begin(), s.performances.end(), p));
    delete p;
}

// ---- output and observation ----

void UseAudioDevice(bool on) {
    State& s = S();
    SDL_AudioDeviceID device = 0;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Turning output on only records the choice; the device is opened by the next InitAudio.
        s.deviceChoice = on ? 1 : 0;
        if (!on) {
            device = s.device;
            s.device = 0;
            s.deviceTried = false;
        }
    }
    // Outside the lock: closing waits for the callback, which takes it.
    if (device != 0) SDL_CloseAudioDevice(device);
}

bool AudioDeviceOpen() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.device != 0;
}

void Shutdown() {
    State& s = S();
    SDL_AudioDeviceID device;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.shutDown) return;
        s.shutDown = true;
        // The performances stay registered and allocated, because their owners still release them
        // later.
        for (Performance* p : s.performances) StopInstances(s, p, 0);
        device = s.device;
        s.device = 0;
    }
    if (device != 0) SDL_CloseAudioDevice(device);
}

std::vector<std::string> Playing(Performance* p) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<std::string> names;
    if (!Known(s, p)) return names;
    for (const auto& in : p->instances) {
        if (!in.done) names.push_back(in.name);
    }
    return names;
}

void Render(Performance* p, float* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    // Cleared before the checks, so an unknown or closed performance gives silence, not old buffer
    // contents.
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.shutDown || !Known(s, p) || p->closed) return;
    constexpr int kBlock = 1024;
    // Works in blocks of at most 1024 frames, which bounds the scratch buffers: 2500 frames become
    // 1024, 1024 and 452. Unlike the callback, it does not clamp the result.
    for (int done = 0; done < frames; done += kBlock) {
        MixPerformance(s, p, out + 2 * static_cast<size_t>(done), std::min(kBlock, frames - done));
    }
}

std::vector<std::string> History() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.history;
}

void ClearHistory() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.history.clear();
}

int PerformanceNumber(Performance* p) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Real numbers start at 1, so 0 means the performance is not registered.
    return Known(s, p) ? p->number : 0;
}

void FailNextStep(int step) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.failStep = step;
}

bool HasSoundfont() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Triggers the load itself if no play has done so yet, so the answer does not depend on an
    // earlier PlaySegmentEx.
    LoadSoundfont(s);
    return s.sfont != nullptr;
}

}  // namespace plat::music
