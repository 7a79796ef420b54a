// The application object: owns the four scenes, the world lists and the
// application's music, receives the window's seven messages and hands each to
// the scene of the current mode (VisitScene). It alone changes the mode.
#pragma once

#include <cstdint>

#include "media/ImageStore.h"
#include "media/MusicPlayer.h"
#include "media/MusicTrack.h"
#include "platform/Platform.h"
#include "scenes/Scene.h"
#include "scenes/command/StrategyScene.h"
#include "scenes/ending/EndingScene.h"
#include "scenes/field/FieldScene.h"
#include "scenes/title/TitleScene.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"
#include "world/SkillList.h"
#include "world/StatTemplateList.h"

// The application's mode: which scene receives the messages. Values 1 to 6
// are never set; in any mode but these four every handler does nothing.
namespace GameMode {
constexpr int32_t Title = 0, Command = 7, Field = 8, Ending = 9;
}  // namespace GameMode

class GameApp {
public:
    static constexpr const char* kWindowClass = "メインウィンドウ";
    static constexpr const char* kWindowTitle = "ZORVANTⅡ";
    static constexpr int32_t kEndFadeTicks = 15;
    static constexpr uint32_t kEndFadePeriod = 300;

    GameApp();
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // ---- the seven messages ----
    void OnCreate(plat::WindowHandle hwnd);
    void OnDestroy(plat::WindowHandle hwnd);
    void OnPaint(plat::WindowHandle hwnd);
    void OnTimer(plat::WindowHandle hwnd, uint32_t timerId);
    void OnMouseMove(plat::WindowHandle hwnd, uint32_t lParam);
    void OnLeftClick(plat::WindowHandle hwnd, uint32_t lParam);
    void OnRightClick(plat::WindowHandle hwnd, uint32_t lParam);
    // The window procedure's switch: the seven messages to the handlers above.
    int32_t HandleMessage(plat::WindowHandle hwnd, plat::Msg msg, uint32_t wParam, uint32_t lParam);

    // Builds the starting world into the five lists, resets the four scenes and
    // sets up the application's music objects. Draws no random number.
    void NewWorld(plat::WindowHandle hwnd);

    // InvalidateRect of the client rectangle without erasing, then UpdateWindow:
    // the painter runs before this returns.
    void Redraw(plat::WindowHandle hwnd, int left, int top, int right, int bottom);
    // base + rand() % range.
    static int32_t Random(int32_t range, int32_t base);
    // Whether "DATAFILE/<name>" opens for reading.
    static bool DataFileExists(const char* name);

    // ---- state, for the entry function and the tests ----
    int32_t GetMode() const { return mode; }
    void SetMode(int32_t value) { mode = value; }
    plat::GdiHandle GetFont() const { return font; }
    TitleScene& GetTitleScene() { return titleScene; }
    FieldScene& GetFieldScene() { return fieldScene; }
    StrategyScene& GetCommandScene() { return commandScene; }
    EndingScene& GetEndingScene() { return endingScene; }
    CharacterList& GetCharacters() { return characters; }
    StatTemplateList& GetStatTemplates() { return statTemplates; }
    CountryList& GetCountries() { return countries; }
    CityList& GetCities() { return cities; }
    SkillList& GetSkillCatalogue() { return skillCatalogue; }
    MusicPlayer& GetMusicPlayer() { return musicPlayer; }
    MusicTrack& GetTitleTrack() { return titleTrack; }
    MusicTrack& GetSecondTrack() { return secondTrack; }
    MusicTrack& GetEndingTrack() { return endingTrack; }

private:
    void BuildCharacters();
    void BuildStatTemplates();
    void BuildSkillCatalogue();
    void BuildOwnSkills();
    void GiveStats();
    void BuildCountries();
    void BuildCities();
    // Calls visit with the scene of the current mode; none in modes 1 to 6.
    template <class Visit>
    void VisitScene(Visit&& visit) {
        switch (mode) {
        case GameMode::Title: visit(titleScene); break;
        case GameMode::Command: visit(commandScene); break;
        case GameMode::Field: visit(fieldScene); break;
        case GameMode::Ending: visit(endingScene); break;
        default: break;
        }
    }
    // A title click reached state Start: the command phase begins.
    void StartPlay(plat::WindowHandle hwnd);
    // A click after the ending finished: a new world and the title.
    void ReturnToTitle(plat::WindowHandle hwnd);
    // The field phase is over with a single country left: 15 more field ticks at
    // 300 ms, then the ending.
    void EndFadeTick(plat::WindowHandle hwnd);

    // Members in construction order; destroyed in reverse.
    TitleScene titleScene;
    FieldScene fieldScene;
    StrategyScene commandScene;
    EndingScene endingScene;
    CharacterList characters;
    StatTemplateList statTemplates;
    CountryList countries;
    CityList cities;
    SkillList skillCatalogue;
    ImageStore images;
    MusicPlayer musicPlayer;
    MusicTrack titleTrack;
    MusicTrack secondTrack;
    MusicTrack endingTrack;
    int32_t mode = GameMode::Title;
    plat::GdiHandle font = nullptr;
};

// The one application object of the program, constructed before the entry
// function runs and destroyed after it returns.
GameApp& TheGameApp();

// The window procedure of "メインウィンドウ": hands the seven messages to the
// application object. Every other message is the layer's.
int32_t MainWindowProc(plat::WindowHandle hwnd, plat::Msg msg, uint32_t wParam, uint32_t lParam);

// The entry function: registers the class, creates the window, runs the message
// loop and returns the code given to PostQuitMessage; 0 at once if the class or
// the window cannot be made.
int GameMain();
