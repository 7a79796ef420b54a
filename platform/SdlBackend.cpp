#include "platform/SdlBackend.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ModalBox.h"
#include "platform/WindowSystem.h"

namespace plat {

namespace {

SDL_Window* gWindow = nullptr;
bool gReady = false;
int gX = kDefaultPos, gY = kDefaultPos;  // the position asked for last
bool gPlacePending = false;              // apply it once the window is mapped

void Place() {
    if (gWindow != nullptr && gX != kDefaultPos && gY != kDefaultPos)
        SDL_SetWindowPosition(gWindow, gX, gY);
}
// SDL_InitSubSystem(SDL_INIT_VIDEO) with what is written to stderr (fd 2) meanwhile
// kept in held instead.
bool InitVideoHoldingStderr(std::string& held) {
    held.clear();
    std::fflush(stderr);
    std::FILE* file = std::tmpfile();
    const int saved = file != nullptr ? dup(2) : -1;
    if (saved >= 0) dup2(fileno(file), 2);
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (saved >= 0) {
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        std::rewind(file);
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) held.append(buf, n);
    }
    if (file != nullptr) std::fclose(file);
    return ok;
}

std::vector<uint32_t> gCompose;
SDL_Renderer* gRenderer = nullptr;  // only where the window has no software surface
SDL_Texture* gTexture = nullptr;
bool gWholeFrame = true;  // the next present sends the whole client
// The window surface that the paints write into, while it has the frame's format and
// the client's size and no box is open; else they write into the retained frame and
// each present copies what changed.
SDL_Surface* gDirect = nullptr;

// The window's software surface, or a renderer where the display offers none.
bool OpenPresenter() {
    if (SDL_GetWindowSurface(gWindow) != nullptr) return true;
    std::fprintf(stderr, "no window surface (%s); presenting through a renderer\n", SDL_GetError());
    gRenderer = SDL_CreateRenderer(gWindow, -1, 0);
    if (gRenderer != nullptr) {
        gTexture = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     kFrameWidth, kFrameHeight);
    }
    if (gTexture == nullptr) {
        std::fprintf(stderr, "cannot present the window: %s\n", SDL_GetError());
        if (gRenderer != nullptr) SDL_DestroyRenderer(gRenderer);
        gRenderer = nullptr;
        return false;
    }
    return true;
}

// Copies h rows of w pixels between two XRGB buffers (pitches in bytes).
void CopyRows(const void* from, int fromPitch, void* to, int toPitch, int w, int h) {
    for (int y = 0; y < h; ++y) {
        std::memcpy(static_cast<uint8_t*>(to) + static_cast<ptrdiff_t>(y) * toPitch,
                    static_cast<const uint8_t*>(from) + static_cast<ptrdiff_t>(y) * fromPitch,
                    static_cast<size_t>(w) * 4);
    }
}

// The paints go back to the retained frame, which takes the surface's pixels. SDL keeps
// a surface's memory until the next SDL_GetWindowSurface, so this is safe after a resize.
void Detach() {
    if (gDirect == nullptr) return;
    WindowSystem& ws = WindowSystem::Get();
    CopyRows(gDirect->pixels, gDirect->pitch, ws.frame.data(), kFrameWidth * 4, ws.pixelsW,
             ws.pixelsH);
    ws.UseFrame();
    gDirect = nullptr;
}

// The paints go straight into the window surface, where it can take them.
void Attach() {
    WindowSystem& ws = WindowSystem::Get();
    if (gDirect != nullptr || gRenderer != nullptr || !ws.boxes.empty()) return;
    const int cw = ws.window.clientW, ch = ws.window.clientH;
    SDL_Surface* surface = SDL_GetWindowSurface(gWindow);
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_RGB888 ||
        SDL_MUSTLOCK(surface) || surface->pitch % 4 != 0 || surface->w != cw || surface->h != ch ||
        cw <= 0 || ch <= 0) {
        return;
    }
    CopyRows(ws.frame.data(), kFrameWidth * 4, surface->pixels, surface->pitch, cw, ch);
    ws.pixels = static_cast<uint32_t*>(surface->pixels);
    ws.pitch = surface->pitch / 4;
    ws.pixelsW = cw;
    ws.pixelsH = ch;
    gDirect = surface;
    gWholeFrame = true;
}

void ClosePresenter() {
    Detach();
    if (gTexture != nullptr) SDL_DestroyTexture(gTexture);
    if (gRenderer != nullptr) SDL_DestroyRenderer(gRenderer);
    gTexture = nullptr;
    gRenderer = nullptr;
}

// Sends the part r of the frame (with the open boxes over it) to the window.
void PresentPart(SDL_Rect r) {
    if (gWindow == nullptr) return;
    WindowSystem& ws = WindowSystem::Get();
    if (ws.boxes.empty()) Attach();
    else Detach();
    if (gDirect != nullptr) {
        if (gWholeFrame) r = SDL_Rect{0, 0, gDirect->w, gDirect->h};
        r.w = std::min(r.x + r.w, gDirect->w) - r.x;
        r.h = std::min(r.y + r.h, gDirect->h) - r.y;
        if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0) return;
        if (SDL_UpdateWindowSurfaceRects(gWindow, &r, 1) == 0) {
            gWholeFrame = false;
            return;
        }
        // The surface was replaced behind our back: show the frame through a new one.
        Detach();
        Attach();
        if (gDirect != nullptr && SDL_UpdateWindowSurface(gWindow) == 0) {
            gWholeFrame = false;
            return;
        }
        gWholeFrame = true;
    }
    const int cw = std::min(ws.window.clientW, kFrameWidth);
    const int ch = std::min(ws.window.clientH, kFrameHeight);
    const uint32_t* src = ws.frame.data();
    if (!ws.boxes.empty()) {
        gCompose = ws.frame;
        for (const OpenBox* box : ws.boxes) {
            ModalBox::Draw(gCompose.data(), kFrameWidth, ws.window.clientW, ws.window.clientH,
                           *box);
        }
        src = gCompose.data();
        gWholeFrame = true;  // a box can cover any part
    }
    if (gWholeFrame) r = SDL_Rect{0, 0, cw, ch};
    if (gRenderer != nullptr) {
        r.w = std::min(r.x + r.w, cw) - r.x;
        r.h = std::min(r.y + r.h, ch) - r.y;
        if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0) return;
        SDL_UpdateTexture(gTexture, &r, src + static_cast<size_t>(r.y) * kFrameWidth + r.x,
                          kFrameWidth * 4);
        SDL_Rect all{0, 0, cw, ch};
        SDL_RenderClear(gRenderer);
        SDL_RenderCopy(gRenderer, gTexture, &all, &all);
        SDL_RenderPresent(gRenderer);
        gWholeFrame = false;
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(gWindow);
    if (surface == nullptr) return;
    r.w = std::min({r.x + r.w, cw, surface->w}) - r.x;
    r.h = std::min({r.y + r.h, ch, surface->h}) - r.y;
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0) return;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const int bpp = surface->format->BytesPerPixel;
    SDL_ConvertPixels(
        r.w, r.h, SDL_PIXELFORMAT_RGB888, src + static_cast<size_t>(r.y) * kFrameWidth + r.x,
        kFrameWidth * 4, surface->format->format,
        static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(r.y) * surface->pitch +
            static_cast<ptrdiff_t>(r.x) * bpp,
        surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurfaceRects(gWindow, &r, 1);
    gWholeFrame = false;
}

void Handle(const SDL_Event& e) {
    WindowSystem& ws = WindowSystem::Get();
    switch (e.type) {
    case SDL_QUIT: ws.closeRequested = true; break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: ws.closeRequested = true; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            if (gPlacePending) {
                gPlacePending = false;
                Place();
            }
            SdlBackend::Present();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Detach();  // SDL drops the surface: the next present makes a new one
            SdlBackend::Present();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // The retained pixels come back without a paint message.
            SdlBackend::Present();
            break;
        default: break;
        }
        break;
    case SDL_MOUSEMOTION:
        if (ws.boxes.empty()) ws.QueueInput(Msg::MouseMove, e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (!ws.boxes.empty()) {
            if (e.button.button == SDL_BUTTON_LEFT) {
                ModalBox::Click(*ws.boxes.back(), e.button.x, e.button.y);
            }
        } else if (e.button.button == SDL_BUTTON_LEFT) {
            ws.QueueInput(Msg::LButtonDown, e.button.x, e.button.y);
        } else if (e.button.button == SDL_BUTTON_RIGHT) {
            ws.QueueInput(Msg::RButtonDown, e.button.x, e.button.y);
        }
        break;
    case SDL_KEYDOWN:
        if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
            !ws.boxes.empty()) {
            ModalBox::Enter(*ws.boxes.back());
        } else if (e.key.keysym.sym == SDLK_F4 && (e.key.keysym.mod & KMOD_ALT)) {
            ws.closeRequested = true;
        }
        break;
    default: break;
    }
}

}  // namespace

bool SdlBackend::Init() {
    if (gReady) return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours end the game (TerminationSignal)
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A plain framebuffer: no OpenGL context, and no window recreated to get one.
    // The environment variable of the same name still overrides it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // What the display libraries print while SDL tries them is held back, so that
    // the game's own line comes first; it is dropped when there is simply no display.
    std::string noise;
    if (!InitVideoHoldingStderr(noise)) {
        std::fprintf(stderr, "cannot open the display: %s\n%s", SDL_GetError(), noise.c_str());
        return false;
    }
    // SDL falls back to an invisible driver when there is no display; only take it on request.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisible = driver != nullptr &&
                     (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        std::fprintf(stderr, "cannot open the display: no display found\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    std::fputs(noise.c_str(), stderr);
    gReady = true;
    return true;
}

bool SdlBackend::Ready() { return gReady; }

bool SdlBackend::CreateWindow(const std::string& cp932Title, int x, int y, int w, int h) {
    if (!gReady || gWindow != nullptr) return false;
    std::string title = Cp932ToUtf8(cp932Title);
    int px = x == kDefaultPos ? static_cast<int>(SDL_WINDOWPOS_UNDEFINED) : x;
    int py = y == kDefaultPos ? static_cast<int>(SDL_WINDOWPOS_UNDEFINED) : y;
    gX = x;
    gY = y;
    gWindow =
        SDL_CreateWindow(title.c_str(), px, py, std::max(w, 1), std::max(h, 1), SDL_WINDOW_HIDDEN);
    if (gWindow == nullptr) {
        std::fprintf(stderr, "cannot create the window: %s\n", SDL_GetError());
        return false;
    }
    gWholeFrame = true;
    if (!OpenPresenter()) {
        SDL_DestroyWindow(gWindow);
        gWindow = nullptr;
        return false;
    }
    return true;
}

void SdlBackend::ShowWindow() {
    if (gWindow == nullptr) return;
    SDL_ShowWindow(gWindow);
    // Moves made while hidden are applied once the window is mapped.
    Place();
    // The first exposed or shown event handled after this repeats Place once, for the case where
    // the position did not hold before mapping.
    gPlacePending = true;
    Present();
}

void SdlBackend::EnsureVisible() {
    if (gWindow != nullptr && !(SDL_GetWindowFlags(gWindow) & SDL_WINDOW_SHOWN))
        SDL_ShowWindow(gWindow);
}

void SdlBackend::SetGeometry(int x, int y, int w, int h, bool sizeChanged) {
    if (gWindow == nullptr) return;
    gX = x;
    gY = y;
    if (sizeChanged) {
        Detach();
        SDL_SetWindowSize(gWindow, std::max(w, 1), std::max(h, 1));
        gWholeFrame = true;
    }
    if (SDL_GetWindowFlags(gWindow) & SDL_WINDOW_SHOWN) Place();
}

void SdlBackend::DestroyWindow() {
    if (gWindow == nullptr) return;
    ClosePresenter();
    SDL_DestroyWindow(gWindow);
    gWindow = nullptr;
}

void SdlBackend::Present() {
    gWholeFrame = true;
    PresentPart(SDL_Rect{0, 0, kFrameWidth, kFrameHeight});
}

void SdlBackend::PresentRect(const Rect& damaged) {
    PresentPart(SDL_Rect{damaged.left, damaged.top, damaged.right - damaged.left,
                         damaged.bottom - damaged.top});
}

bool SdlBackend::ShownPixels(std::vector<uint32_t>& out, int& w, int& h) {
    SDL_Surface* surface = gWindow != nullptr && gRenderer == nullptr
                               ? (gDirect != nullptr ? gDirect : SDL_GetWindowSurface(gWindow))
                               : nullptr;
    if (surface == nullptr || surface->format->BytesPerPixel != 4) return false;
    w = surface->w;
    h = surface->h;
    out.resize(static_cast<size_t>(w) * h);
    CopyRows(surface->pixels, surface->pitch, out.data(), w * 4, w, h);
    return true;
}

bool SdlBackend::PaintsIntoSurface() { return gDirect != nullptr; }

void SdlBackend::PollEvents() {
    if (!gReady) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

void SdlBackend::WaitEvents(int64_t timeoutMs) {
    if (!gReady) return;
    SDL_Event e;
    int got = timeoutMs < 0 ? SDL_WaitEvent(&e)
                            : SDL_WaitEventTimeout(
                                  &e, static_cast<int>(std::min<int64_t>(timeoutMs, INT_MAX)));
    if (got) Handle(e);
    PollEvents();
}

}  // namespace plat
