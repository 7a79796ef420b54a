// The painter of the command screens: the main view with the menu boards and
// pagers, the side panel, the state texts, the sheets and the settings screen.
// Reads the scene and changes nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Platform.h"
#include "scenes/command/CommandListPainter.h"
#include "scenes/command/CommandScreen.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"

class Character;
class SidePanelPainter;
class SpriteCanvas;
class StrategyScene;

// Paints the slot lists, which read the slots into the scene's previews.
using SlotListPainter = std::function<void(plat::DcHandle hdc)>;

class CommandScreenPainter {
public:
    CommandScreenPainter(const StrategyScene& scene, SlotListPainter slotList);

    // The whole window in the application font; the stock font is selected back.
    void Paint(plat::DcHandle hdc, plat::GdiHandle font, CharacterList& characters,
               CountryList& countries, CityList& cities);
    // The character whose sheet the paint showed; none when no sheet was shown.
    const Character* ShownSheet() const { return shownSheet; }

private:
    void PaintBoards(SpriteCanvas& canvas);
    void PaintScreenPictures(SpriteCanvas& canvas, CharacterList& characters,
                             CountryList& countries, CityList& cities);
    void PaintOwnerMarks(SidePanelPainter& side, CountryList& countries, CityList& cities);
    void PaintStateTexts(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                         CityList& cities);
    void PaintMainTexts(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                        CityList& cities);
    void PaintHelpLines(plat::DcHandle hdc);
    // The character of the open sheet; none when there is none.
    Character* SheetSubject(CharacterList& characters, CountryList& countries, CityList& cities);
    void PaintCharacterSheet(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                             CityList& cities);
    void PaintPointerCity(plat::DcHandle hdc, CharacterList& characters, CityList& cities);
    void PaintCountrySheet(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                           CityList& cities);

    // The radio marks and the texts of the settings screen.
    void PaintSettingsMarks(SpriteCanvas& canvas) const;
    void PaintSettingsTexts(plat::DcHandle hdc) const;

    const StrategyScene& scene;
    const CommandScreen& screen;
    CommandListPainter lists;
    SlotListPainter slotList;
    const Character* shownSheet = nullptr;
};
