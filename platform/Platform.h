// The small window-system layer the game runs on: one window, seven messages,
// timer 1, synchronous repaint, 24-bit DIB output, CP932 text, modal boxes,
// files and the game's own random generator. Two backends: SDL2 and headless.
// All narrow strings are CP932 bytes.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct Window;
using WindowHandle = Window*;
struct Dc;
using DcHandle = Dc*;  // valid between BeginPaint and EndPaint
struct GdiObj;
using GdiHandle = GdiObj*;  // the font, or a stock object token

struct Rect {
    int32_t left, top, right, bottom;
};  // right and bottom excluded
struct PaintInfo {
    DcHandle hdc;
    bool erased;
    Rect bounds;
};

// 40 bytes, as read from a BMP file.
struct DibHeader {
    uint32_t size;
    int32_t width;
    int32_t height;
    uint16_t planes;
    uint16_t bitCount;
    uint32_t compression, sizeImage;
    int32_t xPelsPerMeter, yPelsPerMeter;
    uint32_t clrUsed, clrImportant;
};

enum class Msg : uint32_t { Create, Destroy, Paint, Timer, MouseMove, LButtonDown, RButtonDown };
struct Message {
    WindowHandle hwnd;
    Msg msg;
    uint32_t wParam;
    uint32_t lParam;
};
using WindowProc = int32_t (*)(WindowHandle, Msg, uint32_t wParam, uint32_t lParam);

enum class StockObject { SystemFont, WhiteBrush };
enum class BkMode { Opaque = 1, Transparent = 2 };
constexpr uint32_t kMbOk = 0x0, kMbYesNo = 0x4;
constexpr int32_t kIdOk = 1, kIdYes = 6, kIdNo = 7;
constexpr int32_t kDefaultPos = INT32_MIN;  // CW_USEDEFAULT

// ---- backend selection (before the entry function): WindowSystem.cpp ----
// Until one is chosen the layer behaves as headless (boxes also go to stderr).
// UseHeadlessBackend resets everything: see Headless.h.
struct HeadlessConfig;
void UseSdlBackend();  // a display that does not open makes CreateMainWindow fail
void UseHeadlessBackend(const HeadlessConfig&);
// From this call on, SIGTERM and SIGINT end the game through the window's
// destruction, boxes open or not (the entry point calls it after its start-up check).
void EndOnTerminationSignals();

// ---- window and loop: WindowSystem.cpp ----
bool RegisterWindowClass(const char* className, WindowProc proc);
// Sends Create before it returns; the window is shown afterwards (still inside the call),
// with the whole client invalid and erased: a queued paint follows. Client size =
// outer size - (6, 28), at most 840x484. Null if the class is not registered, a window
// exists already or Create returned -1.
WindowHandle CreateMainWindow(const char* className, const char* title, int x, int y, int outerW,
                              int outerH);
// Input first, then a paint while the update region is not empty, then a due tick.
// False once PostQuitMessage was called (out.wParam = its code) or the window is gone.
bool GetMessage(Message& out);
void DispatchMessage(const Message&);
void PostQuitMessage(int32_t code);
// A size change with repaint invalidates the whole client with erase (queued paint).
bool MoveWindow(WindowHandle, int x, int y, int outerW, int outerH, bool repaint);

// ---- timer: WindowSystem.cpp ----
bool SetTimer(WindowHandle, uint32_t id, uint32_t periodMs);  // create or restart
bool KillTimer(WindowHandle, uint32_t id);                    // no tick after return

// ---- painting: WindowSystem.cpp, the DIB copy DeviceContext.cpp ----
bool InvalidateRect(WindowHandle, const Rect* rect /* null: whole client */, bool erase);
bool UpdateWindow(WindowHandle);  // paints now (nested) if the update region is non-empty
DcHandle BeginPaint(WindowHandle, PaintInfo& out);
// Whether any part of the rectangle lies inside the paint's clip bounds.
bool RectVisible(DcHandle, const Rect& rect);
// The frame's own XRGB pixels of the area, for a painter that fills all of it
// itself: only while the paint's clip is one rectangle holding the area inside the
// client. *topLeft is the area's first pixel; rows are *stride pixels apart.
bool FramePixels(DcHandle, const Rect& area, uint32_t** topLeft, int32_t* stride);
void EndPaint(WindowHandle, const PaintInfo&);
// 1:1 copy of a 24-bit bottom-up DIB; ySrc counts from the bottom row.
int32_t StretchDIBits(DcHandle, int xDst, int yDst, int wDst, int hDst, int xSrc, int ySrc,
                      int wSrc, int hSrc, const void* bits, const DibHeader* header);

// ---- text: DeviceContext.cpp, the formatter Formatter.cpp ----
GdiHandle CreateFontA(int32_t height, int32_t width, int32_t escapement, int32_t orientation,
                      int32_t weight, uint32_t italic, uint32_t underline, uint32_t strikeOut,
                      uint32_t charSet, uint32_t outPrecision, uint32_t clipPrecision,
                      uint32_t quality, uint32_t pitchAndFamily, const char* face);
GdiHandle GetStockObject(StockObject);
GdiHandle SelectObject(DcHandle, GdiHandle);  // returns the previous object
bool DeleteObject(GdiHandle);
BkMode SetBkMode(DcHandle, BkMode);
bool TextOutA(DcHandle, int x, int y, const char* text, int32_t byteCount);
// %d %Nd %s %Ns %-Ns %%; widths count CP932 bytes. out must hold 1025 bytes.
int32_t wsprintfA(char* out, const char* format, ...);
int32_t wvsprintfA(char* out, const char* format, va_list args);

// ---- message box: ModalBox.cpp ----
// Modal: paints and ticks still reach the window procedure, mouse input does not, a
// close waits. Headless: answered by the box handler. Without a window: stderr, IDOK.
int32_t MessageBoxA(WindowHandle ownerOrNull, const char* text, const char* caption, uint32_t type);

// ---- start-up: WindowSystem.cpp ----
// Whether a Japanese Mincho face for the game's text is found (fontconfig, then the
// IPA Mincho file).
bool GameFontFound();
// A message about what the game cannot start without, in plain ASCII or UTF-8: on
// stderr and in SDL's simple message box, which needs none of the game's fonts.
// Headless: stderr and the log entry "StartupMessage <text>".
void ShowStartupMessage(const std::string& utf8Text);

// ---- files: FileAccess.cpp, the conversions Encoding.cpp ----
// A regular file, read whole; false for anything else: no file, a link (never followed),
// a folder, a FIFO or device (opened without waiting), or a failed read.
bool ReadWholeFile(const char* cp932Path, std::vector<uint8_t>& out);
// The same file opened for reading, as ReadWholeFile opens it; -1 for anything else.
// The caller closes the descriptor.
int OpenRegularFile(const char* cp932Path);
// Names one version of a regular file (device, inode, size, change times); empty if none.
std::string FileVersion(const char* cp932Path);
std::string CurrentDirectory();
std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);

// ---- random numbers and time: GameRandom.cpp ----
int32_t Rand();             // glibc rand() on the game's own state
void SRand(uint32_t seed);  // srand()
int64_t Time();             // time(NULL); fixed in the headless backend

}  // namespace plat
