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

void ClosePresenter() {
    if (gTexture != nullptr) SDL_DestroyTexture(gTexture);
    if (gRenderer != nullptr) SDL_DestroyRenderer(gRenderer);
    gTexture = nullptr;
    gRenderer = nullptr;
}

// Sends the part r of the frame (with the open boxes over it) to the window.
void PresentPart(SDL_Rect r) {
    if (gWindow == nullptr) return;
    WindowSystem& ws = WindowSystem::Get();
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
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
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
