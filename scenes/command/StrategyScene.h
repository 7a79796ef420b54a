// The command phase: menus, the turn rotation, the computer countries, the
// save slots, and the game-wide calendar, settings and turn state. The painting
// is CommandScreenPainter's, the computer countries' choices ComputerDecisions',
// the slot files SlotFiles'.
#pragma once

#include <cstdint>

#include "media/BackBufferImage.h"
#include "media/ImageStore.h"
#include "media/MusicPlayer.h"
#include "media/MusicTrack.h"
#include "media/PagerArrows.h"
#include "platform/Platform.h"
#include "save/MenuState.h"
#include "save/StateRecord.h"
#include "scenes/Scene.h"
#include "scenes/command/CommandLayout.h"
#include "scenes/command/CommandScreen.h"
#include "world/Character.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/Country.h"
#include "world/CountryList.h"
#include "world/StatTemplateList.h"

class Country;
struct SaveFailure;
class City;

// The screen state is a base so that the handlers name its fields as they
// are; the painters (through a const scene) and the tests read it through GetScreen.
class StrategyScene : private CommandScreen {
public:
    StrategyScene();
    ~StrategyScene();
    StrategyScene(const StrategyScene&) = delete;
    StrategyScene& operator=(const StrategyScene&) = delete;

    // ---- scene interface ----
    void Init(plat::WindowHandle hwnd, CharacterList& characters, CountryList& countries,
              CityList& cities);
    void Reset();
    void OnPaint(plat::WindowHandle hwnd, plat::DcHandle hdc, plat::GdiHandle font,
                 CharacterList& characters, CountryList& countries, CityList& cities);
    void Tick(plat::WindowHandle hwnd, uint32_t timerId, CharacterList& characters,
              CountryList& countries, CityList& cities);
    void OnMouseMove(plat::WindowHandle hwnd, uint32_t lParam, CharacterList& characters,
                     CountryList& countries, CityList& cities);
    void OnLeftClick(plat::WindowHandle hwnd, uint32_t lParam, CharacterList& characters,
                     CountryList& countries, CityList& cities);
    void OnRightClick(plat::WindowHandle hwnd, uint32_t lParam, CharacterList& characters,
                      CountryList& countries, CityList& cities);
    void OnDestroy(plat::WindowHandle hwnd, CharacterList& characters, CountryList& countries,
                   CityList& cities);
    // InvalidateRect of the half-open rectangle without erasing, then UpdateWindow.
    void Redraw(plat::WindowHandle hwnd, int left, int top, int right, int bottom);

    // Cities within this map distance of a city are its neighbours, for the
    // sorties, transfers and their destination lists.
    static constexpr int32_t kNeighbourRange = 500;

    // Timer period in ms of a game speed: 0 normal 100, 1 slow 200, 2 fast 50; 0 for none.
    static uint32_t TimerPeriod(int32_t speed);
    // Timer 1 at the period of the game speed (0, an unknown speed, leaves it as it is).
    void RestartTimer(plat::WindowHandle hwnd);

    // base + rand() % range; range must be positive.
    static int32_t Random(int32_t range, int32_t base);

    // ---- accessors ----
    int32_t IsMusicOff() const { return musicOff; }
    void SetMusicOff(int32_t v) { musicOff = v; }
    int32_t GetMenuState() const { return menuState; }
    void SetMenuState(int32_t v) { menuState = v; }
    int32_t GetOwnCityIndex() const { return ownCityIndex; }
    void SetOwnCityIndex(int32_t v) { ownCityIndex = v; }
    int32_t GetOwnCityCount() const { return ownCityCount; }
    void SetOwnCityCount(int32_t v) { ownCityCount = v; }
    int32_t GetOwnCityArrows() const { return ownCityArrows; }
    void SetOwnCityArrows(int32_t v) { ownCityArrows = v; }
    int32_t GetTurnIndex() const { return turnIndex; }
    void SetTurnIndex(int32_t v) { turnIndex = v; }
    int32_t GetActingCountryIndex() const { return actingIndex; }
    void SetActingCountryIndex(int32_t v) { actingIndex = v; }
    int32_t GetTurnTick() const { return turnTick; }
    void SetTurnTick(int32_t v) { turnTick = v; }
    int32_t GetActingCountryId() const { return actingCountryId; }
    void SetActingCountryId(int32_t v) { actingCountryId = v; }
    uint8_t IsPlayerTurn() const { return playerTurn; }
    void SetPlayerTurn(uint8_t v) { playerTurn = v; }
    int32_t GetSpeed() const { return speed; }
    void SetSpeed(int32_t v) { speed = v; }
    int32_t GetMonth() const { return month; }
    void SetMonth(int32_t v) { month = v; }
    int32_t GetTurnCount() const { return turnCount; }
    void SetTurnCount(int32_t v) { turnCount = v; }
    uint8_t IsEndingPending() const { return endingPending; }
    void SetEndingPending(uint8_t v) { endingPending = v; }
    int32_t GetSurvivorTurns() const { return survivorTurns; }
    uint8_t IsAlliancePending(int32_t r, int32_t c) const;
    void ClearAlliancePending(int32_t r, int32_t c);
    uint8_t IsBreakPending(int32_t r, int32_t c) const;
    void ClearBreakPending(int32_t r, int32_t c);
    MusicPlayer& GetMusicPlayer() { return musicPlayer; }
    MusicTrack& GetMusicTrack() { return musicTrack; }
    ImageStore& GetImages() { return images; }
    const ImageStore& GetImages() const { return images; }

    // The own-city pager's arrows from ownCityCount and ownCityIndex.
    void ApplyOwnCityPagerRule();

    // ---- turn rotation ----
    void RecomputeStrengths(CharacterList& characters, CountryList& countries, CityList& cities);
    // A computer country's upkeep: dismisses Soldiers, then Retainers, weakest
    // first, while the funds are short, then pays the wage bill.
    void PayUpkeep(CharacterList& characters, Country& country);

    // ---- computer countries (the country at actingIndex); ComputerDecisions decides ----
    void RunComputerTurn(CharacterList& characters, CountryList& countries, CityList& cities);
    bool AiHire(CharacterList& characters, CountryList& countries, CityList& cities,
                int32_t cityIndex);
    void AiSortie(CharacterList& characters, CountryList& countries, CityList& cities,
                  int32_t cityIndex, int32_t own, int32_t targetIndex);
    void AiTransfer(CharacterList& characters, CountryList& countries, CityList& cities,
                    int32_t cityIndex, int32_t own, int32_t ownNeighbours);

    // ---- save slots (slot 1 to 4) ----
    // The slot files themselves are SlotFiles'.
    void CommitRecord();
    bool SaveStateFile(const char* fileName);
    bool LoadStateFile(const char* fileName);
    bool LoadPreviewStateFile(const char* fileName);
    // Saves the slot through SlotFiles::WriteSlot (whole or not at all). One
    // "エラー！！" box per failed file, after the file work. False on any failure
    // or bad slot.
    bool SaveSlot(CharacterList& characters, CountryList& countries, CityList& cities,
                  int32_t slot);
    // The same save without boxes; on failure says which file failed and why.
    bool SaveSlotQuietly(CharacterList& characters, CountryList& countries, CityList& cities,
                         int32_t slot, SaveFailure& failure);
    // Replaces the scene state and the three lists only when all four files read
    // and check; otherwise one "エラー！！" box per bad file and nothing changes.
    // Returns whether the slot was loaded.
    bool LoadSlot(CharacterList& characters, CountryList& countries, CityList& cities,
                  int32_t slot);
    // Reads a slot into previewRecord and the preview lists for the slot lists.
    // False (preview emptied) when any of the four files fails.
    bool LoadPreviewSlot(int32_t slot);

    // wsprintfA of the arguments drawn with TextOutA at (x, y).
    static void PutText(plat::DcHandle hdc, int32_t x, int32_t y, const char* format, ...);

    // The state of the command screens, for reading.
    const CommandScreen& GetScreen() const { return *this; }
    // The menu states of the policy lists, 8 to 15.
    static bool IsPolicyList(int32_t state);
    const Character& GetSheetCharacter() const { return sheetCharacter; }

private:
    // CommitRecord, then the slot's files; marks the failed files, shows nothing.
    bool WriteSlot(CharacterList& characters, CountryList& countries, CityList& cities,
                   int32_t slot, bool failed[4], SaveFailure& failure);
    // Hit tests: the rectangles of CommandLayout.h.
    static int32_t MenuRowAt(int32_t x, int32_t y);                // 0..7, -1 for none
    static int32_t ListRowAt(int32_t x, int32_t y, int32_t rows);  // check box of row i
    static bool InCheckColumn(int32_t x, int32_t y, int32_t rows);
    // Pagers.
    bool StepPager(int32_t x, int32_t y, int32_t& index, int32_t count, int32_t& arrows);
    static int32_t ListStateFor(int32_t count);
    bool StepList(bool previous, int32_t& offset, int32_t count);
    void StepOwnCityPager(int32_t x, int32_t y);
    // The player's country; the shown own city and its characters are CommandScreen's.
    static Country* PlayerCountry(CountryList& countries);
    // Left and right clicks by branch and state.
    // The states that only the player's turn serves; row is the menu row under (x, y).
    void PlayerLeftClick(int32_t x, int32_t y, int32_t row, CharacterList& characters,
                         CountryList& countries, CityList& cities);
    bool MenusHoldTimer(bool playerBranch) const;
    void PlayerRightClick(int32_t x, int32_t y, CharacterList& characters, CountryList& countries,
                          CityList& cities);
    void EndPhase(plat::WindowHandle hwnd, CharacterList& characters, CountryList& countries);
    // Policy and personnel commands.
    void PolicyMenuClick(int32_t x, int32_t y, int32_t row, CharacterList& characters,
                         CountryList& countries, CityList& cities);
    void PolicyListClick(int32_t x, int32_t y, CharacterList& characters, CountryList& countries,
                         CityList& cities);
    void PolicyListRightClick(int32_t x, int32_t y, CharacterList& characters,
                              CountryList& countries, CityList& cities);
    Character* PolicyRowCharacter(int32_t x, int32_t y, CharacterList& characters,
                                  CountryList& countries, CityList& cities);
    void PersonnelMenuClick(int32_t x, int32_t y, int32_t row, CharacterList& characters,
                            CountryList& countries, CityList& cities);
    void OpenHire(CharacterList& characters, Country& player, City& city);
    int32_t HireEntryCount() const;
    void HireClick(int32_t x, int32_t y, CharacterList& characters, CountryList& countries,
                   CityList& cities);
    static bool StepArrows(int32_t x, int32_t y, const command_layout::HitRect& previous,
                           const command_layout::HitRect& next, int32_t& index, int32_t arrows);
    bool ClickBranch(CountryList& countries, bool& playerBranch);
    bool ClickListArrows(int32_t x, int32_t y, const command_layout::HitRect& previous,
                         const command_layout::HitRect& next, int32_t& offset, int32_t count);
    void OpenChoice(int32_t state, int32_t n);
    bool DecideChoice(int32_t x, int32_t y, CountryList& countries, CityList& cities,
                      Country*& player, City*& city);
    void OpenDismiss(CharacterList& characters, Country& player, City& city);
    void DismissClick(int32_t x, int32_t y, CharacterList& characters, CountryList& countries,
                      CityList& cities);
    void OpenTrain(CharacterList& characters, Country& player, City& city);
    void TrainClick(int32_t x, int32_t y, CharacterList& characters, CountryList& countries,
                    CityList& cities);
    void OpenCheckList(int32_t n);
    void OpenMoveScreen(int32_t state, CharacterList& characters, Country& player, City& city,
                        CityList& cities);
    void MoveScreenClick(int32_t x, int32_t y, CharacterList& characters, CountryList& countries,
                         CityList& cities);
    void MoveScreenRightClick(int32_t x, int32_t y, CharacterList& characters,
                              CountryList& countries, CityList& cities);
    void OpenRetreat(CharacterList& characters, Country& player, City& city);
    void RetreatClick(int32_t x, int32_t y, CharacterList& characters, CountryList& countries,
                      CityList& cities);
    void RetreatRightClick(int32_t x, int32_t y, CharacterList& characters, CountryList& countries,
                           CityList& cities);
    // Information and system menus.
    void InfoMenuClick(int32_t row, CharacterList& characters, CountryList& countries,
                       CityList& cities);
    void SystemMenuClick(int32_t row);
    void CharacterInfoClick(int32_t x, int32_t y, CharacterList& characters, CityList& cities);
    void LoadListClick(int32_t x, int32_t y, CharacterList& characters, CountryList& countries,
                       CityList& cities);
    void SaveListClick(int32_t x, int32_t y, CharacterList& characters, CountryList& countries,
                       CityList& cities);
    void SettingsClick(int32_t x, int32_t y);
    // The slot lists, which read the slots; CommandScreenPainter paints the rest.
    void PaintSlotList(plat::DcHandle hdc);

    bool ApplyStateRecord(const StateRecord& record);

    // Scene-owned lists: constructed and destroyed with the scene, never filled.
    CharacterList sceneCharacters;
    StatTemplateList sceneTemplates;
    CountryList sceneCountries;
    CityList sceneCities;
    ImageStore images;
    BackBufferImage backBuffer;
    Character sheetCharacter;
    MusicPlayer musicPlayer;
    MusicTrack musicTrack;
    StateRecord stateRecord;
    StateRecord previewRecord;
    CharacterList previewCharacters;
    CountryList previewCountries;
    CityList previewCities;
    int32_t actingIndex = 0;
    int32_t turnIndex = 0;
    int32_t turnTick = 0;
    int32_t spareState = 0;
    int32_t actingCountryId = 0;
    uint8_t playerTurn = 0;
    uint8_t pendingAlliance[Country::kMaxId + 1][Country::kMaxId + 1] = {};
    uint8_t pendingBreak[Country::kMaxId + 1][Country::kMaxId + 1] = {};
    int32_t speed = 0;
    int32_t musicOff = 0;
    int32_t month = 0;
    int32_t turnCount = 0;
    uint8_t endingPending = 0;
    int32_t survivorTurns = 0;
};

static_assert(Scene<StrategyScene>);
