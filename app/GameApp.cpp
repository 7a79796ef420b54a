/*
 * Routes each window message to the scene of the current mode and moves the mode round the circle
 * title, command, field, ending, title. Clicks end the title and the ending; timer ticks end the
 * command and field phases. A scene does not change the mode from here: it raises a state or flag,
 * which the handler reads after the scene has run. The scenes work on the same world lists, passed
 * by reference, so NewWorld must refill those lists before a scene is initialised or a new game
 * begins.
 */
#include "app/GameApp.h"

#include "app/MonthEnd.h"
#include "app/StartingWorld.h"
#include "media/MediaManifest.h"
#include "platform/GameFont.h"
#include "platform/GameTimer.h"
#include "platform/WindowLayout.h"
#include "save/SaveFile.h"
#include "save/SlotJournal.h"

GameApp::GameApp() {
    // The title scene loads a save through the command scene, straight into the application's own
    // lists. The captured pointer stays valid because the object cannot be copied and owns the
    // title scene that keeps the callback.
    titleScene.SetSlotLoader([this](int32_t slot) {
        return commandScene.LoadSlot(characters, countries, cities, slot);
    });
}
GameApp::~GameApp() = default;

GameApp& TheGameApp() {
    // Built on the first call and kept until the program exits, so every message works on the same
    // state.
    static GameApp app;
    return app;
}

int32_t MainWindowProc(plat::WindowHandle hwnd, plat::Msg msg, uint32_t wParam, uint32_t lParam) {
    return TheGameApp().HandleMessage(hwnd, msg, wParam, lParam);
}

int GameMain() {
    if (!plat::RegisterWindowClass(GameApp::kWindowClass, MainWindowProc)) return 0;
    plat::WindowHandle hwnd =
        plat::CreateMainWindow(GameApp::kWindowClass, GameApp::kWindowTitle, plat::kDefaultPos,
                               plat::kDefaultPos, layout::kWideWindowWidth, layout::kWindowHeight);
    if (hwnd == nullptr) return 0;
    plat::Message msg{};
    while (plat::GetMessage(msg)) plat::DispatchMessage(msg);
    return static_cast<int>(msg.wParam);
}

int32_t GameApp::HandleMessage(plat::WindowHandle hwnd, plat::Msg msg, uint32_t wParam,
                               uint32_t lParam) {
    // A message outside the seven matches no case and returns 0 like the handled ones.
    switch (msg) {
    case plat::Msg::Create: OnCreate(hwnd); break;
    case plat::Msg::Destroy: OnDestroy(hwnd); break;
    case plat::Msg::Paint: OnPaint(hwnd); break;
    case plat::Msg::Timer: OnTimer(hwnd, wParam); break;
    case plat::Msg::MouseMove: OnMouseMove(hwnd, lParam); break;
    case plat::Msg::LButtonDown: OnLeftClick(hwnd, lParam); break;
    case plat::Msg::RButtonDown: OnRightClick(hwnd, lParam); break;
    }
    return 0;
}

void GameApp::OnCreate(plat::WindowHandle hwnd) {
    SlotJournal::Recover();  // a save that a crash interrupted is finished or undone
    // NewWorld resets the scenes, fills the lists and loads the tracks, so it must precede the
    // title music and the four Init calls below.
    NewWorld(hwnd);
    if (commandScene.IsMusicOff() == 0) musicPlayer.Play(titleTrack, 1);
    titleScene.Init(hwnd, characters, countries, cities);
    fieldScene.Init(hwnd, characters, countries, cities);
    commandScene.Init(hwnd, characters, countries, cities);
    endingScene.Init(hwnd, characters, countries, cities);
    font = plat::CreateGameFont();
    plat::SetTimer(hwnd, plat::kGameTimerId, 100);
    plat::SRand(static_cast<uint32_t>(plat::Time()));
    // The window is created at the wide width and narrowed here for the title; ReturnToTitle
    // repeats the same move.
    plat::MoveWindow(hwnd, layout::kWindowLeft, layout::kWindowTop, layout::kNarrowWindowWidth,
                     layout::kWindowHeight, true);
}

void GameApp::OnPaint(plat::WindowHandle hwnd) {
    plat::PaintInfo paint{};
    plat::DcHandle hdc = plat::BeginPaint(hwnd, paint);
    VisitScene(
        [&](Scene auto& scene) { scene.OnPaint(hwnd, hdc, font, characters, countries, cities); });
    // Runs even in a mode without a scene, so each BeginPaint is matched.
    plat::EndPaint(hwnd, paint);
}

void GameApp::OnMouseMove(plat::WindowHandle hwnd, uint32_t lParam) {
    VisitScene(
        [&](Scene auto& scene) { scene.OnMouseMove(hwnd, lParam, characters, countries, cities); });
}

void GameApp::OnRightClick(plat::WindowHandle hwnd, uint32_t lParam) {
    VisitScene([&](Scene auto& scene) {
        scene.OnRightClick(hwnd, lParam, characters, countries, cities);
    });
}

void GameApp::OnLeftClick(plat::WindowHandle hwnd, uint32_t lParam) {
    // Both checks below concern the scene that received the click, so its mode is kept before
    // StartPlay or ReturnToTitle can change it.
    const int32_t clicked = mode;
    VisitScene(
        [&](Scene auto& scene) { scene.OnLeftClick(hwnd, lParam, characters, countries, cities); });
    if (clicked == GameMode::Title && titleScene.GetState() == TitleState::Start) StartPlay(hwnd);
    if (clicked == GameMode::Ending && endingScene.GetState() == EndingState::Finished)
        ReturnToTitle(hwnd);
}

void GameApp::StartPlay(plat::WindowHandle hwnd) {
    mode = GameMode::Command;
    // Start is a one-time signal. It goes back to Menu once used, so that it cannot start play a
    // second time.
    titleScene.SetState(TitleState::Menu);
    // A loaded game opens on the System menu; a new one keeps the menu state the command scene
    // already has.
    if (titleScene.IsSaveLoaded() == 1) commandScene.SetMenuState(MenuState::System);
    if (commandScene.IsMusicOff() == 0) {
        // Two players are involved: title and ending music belong to the application, command
        // music to the command scene. Starting one does not stop the other, so each change of
        // music stops the old track explicitly.
        musicPlayer.StopTrack(titleTrack);
        commandScene.GetMusicPlayer().Play(commandScene.GetMusicTrack(), 1);
    }
    Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
}

void GameApp::ReturnToTitle(plat::WindowHandle hwnd) {
    mode = GameMode::Title;
    NewWorld(hwnd);
    // EndFadeTick slowed the timer to 300 on the way to the ending; this puts back the period set
    // in OnCreate.
    plat::SetTimer(hwnd, plat::kGameTimerId, 100);
    plat::MoveWindow(hwnd, layout::kWindowLeft, layout::kWindowTop, layout::kNarrowWindowWidth,
                     layout::kWindowHeight, true);
    if (commandScene.IsMusicOff() == 0) {
        musicPlayer.StopAll();
        musicPlayer.Play(titleTrack, 1);
    }
}

void GameApp::OnTimer(plat::WindowHandle hwnd, uint32_t timerId) {
    // Testing the mode from before the tick allows one change of phase per tick: a tick that moves
    // Command to Field still has ticked == Command and skips the second test.
    const int32_t ticked = mode;
    VisitScene(
        [&](Scene auto& scene) { scene.Tick(hwnd, timerId, characters, countries, cities); });
    if (ticked == GameMode::Command && commandScene.GetMenuState() == MenuState::PhaseDone) {
        mode = GameMode::Field;
        // A 1 left over from the previous field phase could end the new one on its first tick.
        fieldScene.SetPhaseDone(0);
        Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
    }
    if (ticked == GameMode::Field && fieldScene.IsPhaseDone() == 1) {
        // The done flag stays 1 and the mode stays Field during the fade, so each later field tick
        // comes back here until EndFadeTick changes the mode.
        if (commandScene.IsEndingPending() == 1) {
            EndFadeTick(hwnd);
        } else {
            // Set before MonthEnd runs, because its autosave can open a message box; messages
            // handled meanwhile then go to the command scene instead of ending the field phase
            // again.
            mode = GameMode::Command;
            MonthEnd(commandScene, fieldScene, characters, countries, cities).Run(hwnd);
            Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
        }
    }
}

void GameApp::EndFadeTick(plat::WindowHandle hwnd) {
    // Counts 0 to 14 give 15 waiting calls; the 16th finds 15 and moves on, about 15 x 300 = 4500
    // ms after the first.
    if (fieldScene.GetEndFadeCount() < kEndFadeTicks) {
        plat::SetTimer(hwnd, plat::kGameTimerId, kEndFadePeriod);
        fieldScene.SetEndFadeCount(fieldScene.GetEndFadeCount() + 1);
        return;
    }
    fieldScene.SetPointer(0, 0);
    // Done while the mode is still Field, so a paint it causes reaches the field scene and not the
    // ending.
    fieldScene.Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
    mode = GameMode::Ending;
    commandScene.SetEndingPending(0);
    // A leftover 15 would make the next fade skip its waiting ticks.
    fieldScene.SetEndFadeCount(0);
    if (commandScene.IsMusicOff() == 0) {
        commandScene.GetMusicPlayer().StopTrack(commandScene.GetMusicTrack());
        musicPlayer.Play(endingTrack, 1);
    }
}

void GameApp::OnDestroy(plat::WindowHandle hwnd) {
    // Only the scene of the current mode is told, and it runs before the music stops and the
    // shared font is deleted.
    VisitScene([&](Scene auto& scene) { scene.OnDestroy(hwnd, characters, countries, cities); });
    musicPlayer.StopAll();
    commandScene.GetMusicPlayer().StopAll();
    plat::DeleteObject(font);
    plat::KillTimer(hwnd, plat::kGameTimerId);
    plat::PostQuitMessage(0);
}

void GameApp::Redraw(plat::WindowHandle hwnd, int left, int top, int right, int bottom) {
    const plat::Rect rect{left, top, right, bottom};
    plat::InvalidateRect(hwnd, &rect, false);
    plat::UpdateWindow(hwnd);
}

// Random(30, 20) gives 20 to 49. The range must be at least 1, since a remainder by 0 is
// undefined.
int32_t GameApp::Random(int32_t range, int32_t base) { return base + plat::Rand() % range; }

bool GameApp::DataFileExists(const char* name) { return SaveFile::Opens(name); }

// ---- the new world ----

void GameApp::NewWorld(plat::WindowHandle hwnd) {
    // This also runs after an ending, when the lists still hold the finished game; without
    // clearing, the new rows would be added to the old ones.
    characters.Clear();
    cities.Clear();
    countries.Clear();
    statTemplates.Clear();
    skillCatalogue.Clear();

    titleScene.Reset();
    endingScene.Reset();
    commandScene.Reset();
    fieldScene.Reset();

    musicPlayer.Init(hwnd);
    musicPlayer.Load(media_manifest::kTitleMusic);
    musicPlayer.SetMasterVolume(-1000);
    titleTrack.Init();
    titleTrack.Load(media_manifest::kTitleMusic);
    titleTrack.SetLoop(0, 0, -1);
    secondTrack.Init();
    secondTrack.Load(media_manifest::kSecondMusic);
    secondTrack.SetLoop(0, 0, -1);
    endingTrack.Init();
    endingTrack.Load(media_manifest::kEndingMusic);
    endingTrack.SetLoop(0, 0, 2);

    // The order matters: own skills and stats look characters up by name, and GiveStats and
    // BuildCountries both need the templates.
    BuildCharacters();
    BuildStatTemplates();
    BuildSkillCatalogue();
    BuildOwnSkills();
    GiveStats();
    BuildCountries();
    BuildCities();
}

void GameApp::BuildCharacters() {
    for (const StartingWorld::CharacterRow& row : StartingWorld::Characters()) {
        characters.Add(row.name, row.portrait, row.sprite, row.id, row.x, row.y, row.country,
                       static_cast<Rank>(row.rank), 1);
    }
}

void GameApp::BuildStatTemplates() {
    for (const StartingWorld::TemplateRow& t : StartingWorld::Templates()) {
        // The arguments are positional and mostly plain integers, so a swapped pair would still
        // compile. maxHp is passed twice to start at full hit points, while sp has its own column.
        statTemplates.Add(t.name, t.level, 0, t.maxHp, t.maxHp, t.maxSp, t.sp, t.attack, t.defence,
                          t.dexterity, t.evasion, 3, t.attackSpeed, t.spare1, t.attackTechnique,
                          t.defenceTechnique, t.healingPower, 0, 0, 0, 0, 0, 0, 0, 0, t.act, t.cha,
                          t.intel, t.inf, t.spare3, t.mak, t.movePattern, 0, t.salaryPerLevel,
                          t.hiringCostPerLevel);
    }
}

namespace {

// One add of a catalogue row onto a skill list, with the power given.
void AddSkill(SkillList& list, const StartingWorld::SkillRow& s, int32_t power) {
    list.Add(s.name, s.id, s.spCost, power, s.hitBonus, 0, s.duration, 0, s.kind, s.buffStat,
             s.debuffStat, 0, s.effectRow, 0, s.effectLastFrame, s.attackFrames);
}

}  // namespace

void GameApp::BuildSkillCatalogue() {
    for (const StartingWorld::SkillRow& s : StartingWorld::Skills()) {
        AddSkill(skillCatalogue, s, s.power);
    }
}

void GameApp::BuildOwnSkills() {
    for (const StartingWorld::OwnSkillRow& own : StartingWorld::OwnSkills()) {
        const StartingWorld::SkillRow* s = StartingWorld::FindSkill(own.skill);
        Character* c = characters.FindByName(own.character);
        // A row whose skill or character name has no match is passed over without a message.
        if (s == nullptr || c == nullptr) continue;
        // The marker is INT32_MIN, so 0 stays usable as a real power: with a catalogue power of
        // 40, a row with 0 gives 0 and a row with the marker gives 40.
        const int32_t power = own.power == StartingWorld::kCataloguePower ? s->power : own.power;
        AddSkill(c->skills, *s, power);
    }
}

void GameApp::GiveStats() {
    for (const char* name : StartingWorld::StatOrder()) {
        const StatBlock* stats = statTemplates.FindByName(name);
        Character* c = characters.FindByName(name);
        // Template and character are paired by equal names; if either is missing, the character
        // keeps the values it was added with.
        if (stats != nullptr && c != nullptr) c->SetStats(*stats);
    }
}

void GameApp::BuildCountries() {
    for (const StartingWorld::CountryRow& k : StartingWorld::Countries()) {
        countries.Add(k.name, k.number, k.funds, k.maxPersonnel, k.personnel, k.reservedValue,
                      k.cityCount, k.agriculture, k.commerce, k.industry, k.extensionPoints, k.id,
                      k.controller, k.domesticTemper, k.reservedTemper, k.attackTemper,
                      k.hireTemper);
    }
    // One template serves every country, so it is looked up once, and the second pass gives it to
    // the countries just added.
    const StatBlock* soldier = statTemplates.FindByName(StartingWorld::SoldierTemplateName());
    for (const StartingWorld::CountryRow& k : StartingWorld::Countries()) {
        Country* country = countries.FindByName(k.name);
        if (country != nullptr && soldier != nullptr) country->SetSoldierStats(*soldier);
    }
}

void GameApp::BuildCities() {
    for (const StartingWorld::CityRow& b : StartingWorld::Cities()) {
        cities.Add(b.name, b.id, b.population, b.pendingGrowth, b.agriculture, b.commerce,
                   b.industry, b.governor, b.adviser, b.sentiment, b.mapX, b.mapY, b.miniMapX,
                   b.miniMapY, b.owner);
    }
}
