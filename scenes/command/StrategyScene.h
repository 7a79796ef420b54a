// The command phase: menus, the turn rotation, the computer countries, the
// save slots, and the game-wide calendar, settings and turn state.
#pragma once

#include <cstdint>

#include "media/BackBufferImage.h"
#include "media/ImageStore.h"
#include "media/MusicPlayer.h"
#include "media/MusicTrack.h"
#include "platform/Platform.h"
#include "scenes/command/StateRecord.h"
#include "world/Character.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"
#include "world/StatTemplateList.h"

class Country;
struct SaveFailure;
class City;

// Menu states of the command scene.
namespace MenuState {
constexpr int32_t Main = 0, Policy = 1, Diplomacy = 2, Personnel = 3, Info = 4, System = 6,
                  PhaseDone = 7, TerritoryExpansionList = 8, AgricultureList = 9,
                  CommerceList = 10, IndustryList = 11, PatrolList = 12, ExtensionList = 13,
                  ResearchList = 14, ProductionList = 15, AllianceRequestList = 17,
                  ReinforcementRequestList = 18, BreakAdviceList = 19, Hire = 24, Dismiss = 27,
                  Train = 28, Transfer = 30, Sortie = 31, Retreat = 32, Appoint = 33,
                  AppointGovernor = 34, AppointAdviser = 35, CharacterInfo = 36,
                  CountryInfo = 37, LoadList = 40, SaveList = 41, Settings = 42;
}  // namespace MenuState

// Pager buttons over entries shown one at a time.
namespace ArrowState {
constexpr int32_t Both = 0, First = 2, Last = 3, Single = 6;
}  // namespace ArrowState

// Arrows of a scrolling list of up to 15 visible rows.
namespace ListArrowState {
constexpr int32_t Single = 0, Last = 1, First = 2, Both = 3;
}  // namespace ListArrowState

class StrategyScene {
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
    uint8_t GetEndingPending() const { return endingPending; }
    void SetEndingPending(uint8_t v) { endingPending = v; }
    int32_t GetSurvivorTurns() const { return survivorTurns; }
    int32_t GetHoverId() const { return hoverId; }
    uint8_t IsAlliancePending(int32_t r, int32_t c) const;
    void ClearAlliancePending(int32_t r, int32_t c);
    uint8_t IsBreakPending(int32_t r, int32_t c) const;
    void ClearBreakPending(int32_t r, int32_t c);
    MusicPlayer& GetMusicPlayer() { return musicPlayer; }
    MusicTrack& GetMusicTrack() { return musicTrack; }
    ImageStore& GetImages() { return images; }

    // The own-city pager's arrows from ownCityCount and ownCityIndex.
    void ApplyOwnCityPagerRule();

    // ---- turn rotation ----
    void RecomputeStrengths(CharacterList& characters, CountryList& countries, CityList& cities);
    // A computer country's upkeep: dismisses Soldiers, then Retainers, weakest
    // first, while the funds are short, then pays the wage bill.
    void PayUpkeep(CharacterList& characters, Country& country);

    // ---- computer countries (the country at actingIndex) ----
    void RunComputerTurn(CharacterList& characters, CountryList& countries, CityList& cities);
    bool AiHire(CharacterList& characters, CountryList& countries, CityList& cities,
                int32_t cityIndex);
    void AiSortie(CharacterList& characters, CountryList& countries, CityList& cities,
                  int32_t cityIndex, int32_t own, int32_t targetIndex);
    void AiTransfer(CharacterList& characters, CountryList& countries, CityList& cities,
                    int32_t cityIndex, int32_t own, int32_t ownNeighbours);

    // ---- save slots (slot 1 to 4) ----
    // Slot files are "datafile" + digit + kind ('t', 'k', 'b', 'c') + ".dat" in DATAFILE.
    // Writes "datafileNK.dat" into out (at least 16 bytes); false for a bad slot or kind.
    static bool SlotFileName(int32_t slot, char kind, char* out);
    // All four files of the slot open for reading (nothing is read into the game).
    static bool IsSlotComplete(int32_t slot);
    void CommitRecord();
    bool SaveStateFile(const char* fileName);
    bool LoadStateFile(const char* fileName);
    bool LoadPreviewStateFile(const char* fileName);
    // Saves every file to a temporary and renames them over the slot only when
    // all four were written; otherwise the slot stays as it was. One "エラー！！"
    // box per failed file, after the file work. False on any failure or bad slot.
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

    // ---- menus, commands and painters ----
    // State of the command screens.
    int32_t GetPointerX() const { return pointerX; }
    int32_t GetPointerY() const { return pointerY; }
    int32_t GetClickX() const { return clickX; }
    int32_t GetClickY() const { return clickY; }
    int32_t GetRightClickX() const { return rightClickX; }
    int32_t GetRightClickY() const { return rightClickY; }
    int32_t GetPolicyListOffset() const { return policyListOffset; }
    int32_t GetPolicyListCount() const { return policyListCount; }
    int32_t GetChoiceIndex() const { return choiceIndex; }
    int32_t GetChoiceCount() const { return choiceCount; }
    int32_t GetCheckListOffset() const { return checkListOffset; }
    int32_t GetCheckListCount() const { return checkListCount; }
    int32_t GetInfoIndex() const { return infoIndex; }
    int32_t GetInfoCount() const { return infoCount; }
    int32_t GetHireCandidate(int32_t i) const { return i >= 0 && i < 4 ? hireCandidates[i] : -1; }
    int32_t GetListArrows() const { return listArrows; }
    int32_t GetChoiceArrows() const { return choiceArrows; }
    int32_t GetInfoArrows() const { return infoArrows; }
    int32_t GetShownCityId() const { return shownCityId; }
    uint8_t IsPointerOverCity() const { return pointerOverCity; }
    uint8_t GetStepFlag() const { return stepFlag; }
    uint8_t IsSortieTargetChosen() const { return sortieTargetChosen; }
    uint8_t IsTransferTargetChosen() const { return transferTargetChosen; }
    const Character& GetSheetCharacter() const { return sheetCharacter; }

private:
    bool WriteSlot(CharacterList& characters, CountryList& countries, CityList& cities,
                   int32_t slot, bool failed[4], SaveFailure& failure);
    // Hit tests: half-open rectangles of client pixels.
    static bool InRect(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
                       int32_t bottom);
    static int32_t MenuRowAt(int32_t x, int32_t y);            // 0..7, -1 for none
    static int32_t ListRowAt(int32_t x, int32_t y, int32_t rows);  // check box of row i
    static bool InCheckColumn(int32_t x, int32_t y, int32_t rows);
    static int32_t ShownRows(int32_t offset, int32_t count);
    // Pagers.
    static int32_t PagerStateFor(int32_t index, int32_t count);
    bool StepPager(int32_t x, int32_t y, int32_t& index, int32_t count, int32_t& arrows);
    static int32_t ListStateFor(int32_t count);
    bool StepList(bool previous, int32_t& offset, int32_t count);
    void StepOwnCityPager(int32_t x, int32_t y);
    void RestartTimer(plat::WindowHandle hwnd);
    // Lookups of the player's country and the shown own city.
    static Country* PlayerCountry(CountryList& countries);
    City* ShownOwnCity(CountryList& countries, CityList& cities) const;
    // The player's id and the shown own city's map position; false without either.
    bool ShownPlace(CountryList& countries, CityList& cities, int32_t& player, MapPoint& at) const;
    int32_t CityCharacterCount(CharacterList& characters, CountryList& countries,
                               CityList& cities) const;
    Character* CityCharacter(int32_t n, CharacterList& characters, CountryList& countries,
                             CityList& cities) const;
    // Left and right clicks by branch and state.
    // The states that only the player's turn serves; row is the menu row under (x, y).
    void PlayerLeftClick(int32_t x, int32_t y, int32_t row, CharacterList& characters,
                         CountryList& countries, CityList& cities);
    bool MenusHoldTimer(bool playerBranch) const;
    static bool IsPolicyList(int32_t state);  // states 8 to 15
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
    int32_t HirePoolPosition() const;  // -1 for none
    void HireClick(int32_t x, int32_t y, CharacterList& characters, CountryList& countries,
                   CityList& cities);
    static bool StepArrows(int32_t x, int32_t y, int32_t previousLeft, int32_t nextLeft,
                           int32_t top, int32_t bottom, int32_t& index, int32_t arrows);
    bool ClickBranch(CountryList& countries, bool& playerBranch);
    bool ClickListArrows(int32_t x, int32_t y, int32_t left, int32_t& offset, int32_t count);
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
    void RetreatRightClick(int32_t x, int32_t y, CharacterList& characters,
                           CountryList& countries, CityList& cities);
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
    // Painters.
    static void PutText(plat::DcHandle hdc, int32_t x, int32_t y, const char* format, ...);
    void PaintBoards(class SpriteCanvas& canvas);
    void PaintScreenPictures(class SpriteCanvas& canvas, CharacterList& characters,
                             CountryList& countries, CityList& cities);
    void PaintOwnerMarks(class SpriteCanvas& panel, CountryList& countries, CityList& cities);
    void PaintStateTexts(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                         CityList& cities);
    void PaintMainTexts(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                        CityList& cities);
    void PaintHelpLines(plat::DcHandle hdc);
    static void PaintRowValues(plat::DcHandle hdc, int32_t y, const Character& c);
    void PaintPolicyMarks(class SpriteCanvas& canvas, CharacterList& characters,
                          CountryList& countries, CityList& cities);
    void PaintPolicyTexts(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                          CityList& cities);
    void PaintDestinationMarks(class SpriteCanvas& canvas, CountryList& countries,
                               CityList& cities);
    void PaintDestinationTexts(plat::DcHandle hdc, CharacterList& characters,
                               CountryList& countries, CityList& cities);
    void PaintCheckMarks(class SpriteCanvas& canvas, CharacterList& characters,
                         CountryList& countries, CityList& cities);
    void PaintCheckTexts(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                         CityList& cities);
    void PaintRetreatMarks(class SpriteCanvas& canvas, CharacterList& characters,
                           CountryList& countries, CityList& cities);
    void PaintRetreatTexts(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                           CityList& cities);
    // The diplomacy and appointment lists, which no menu row opens.
    void PaintDormantMarks(class SpriteCanvas& canvas, CharacterList& characters,
                           CountryList& countries, CityList& cities);
    void PaintDormantTexts(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                           CityList& cities);
    Character* SheetSubject(CharacterList& characters, CountryList& countries, CityList& cities);
    void PaintCharacterSheet(plat::DcHandle hdc, CharacterList& characters,
                             CountryList& countries, CityList& cities);
    void PaintPointerCity(plat::DcHandle hdc, CharacterList& characters, CityList& cities);
    void PaintCountrySheet(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                           CityList& cities);
    void PaintSlotList(plat::DcHandle hdc);
    void PaintSettingsMarks(class SpriteCanvas& canvas);
    void PaintSettingsTexts(plat::DcHandle hdc);

public:
    // ---- end ----

private:
    void AiDomestic(CharacterList& characters, Country& country, City& city);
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
    int32_t pointerX = 0, pointerY = 0, clickX = 0, clickY = 0, rightClickX = 0, rightClickY = 0;
    int32_t ownCityIndex = 0;
    int32_t ownCityCount = 0;
    int32_t policyListOffset = 0, policyListCount = 0, choiceIndex = 0, choiceCount = 0,
            checkListOffset = 0, checkListCount = 0, infoIndex = 0, infoCount = 0;
    int32_t hireCandidates[4] = {0, 0, 0, 0};
    int32_t actingIndex = 0;
    int32_t turnIndex = 0;
    int32_t turnTick = 0;
    int32_t diplomacyTarget = 0;
    int32_t spareState = 0;
    int32_t menuState = 0;
    int32_t actingCountryId = 0;
    int32_t ownCityArrows = 0;
    int32_t listArrows = 0, choiceArrows = 0, infoArrows = 0;
    int32_t shownCityId = 0;
    uint8_t pointerOverCity = 0;
    uint8_t playerTurn = 0;
    uint8_t stepFlag = 0, sortieTargetChosen = 0, transferTargetChosen = 0, diplomacyStep = 0;
    uint8_t pendingAlliance[7][7] = {};
    uint8_t pendingBreak[7][7] = {};
    int32_t speed = 0;
    int32_t musicOff = 0;
    int32_t hoverId = 0;
    int32_t month = 0;
    int32_t turnCount = 0;
    uint8_t endingPending = 0;
    int32_t survivorTurns = 0;
};
