// The list screens of the command phase: policy lists, transfer and sortie
// destinations and check lists, the retreat list and the dormant diplomacy and
// appointment lists. Reads the scene and changes nothing.
#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "scenes/command/CommandScreen.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"

class Character;
class SpriteCanvas;
class StrategyScene;

class CommandListPainter {
public:
    explicit CommandListPainter(const StrategyScene& scene);

    void PaintPolicyMarks(SpriteCanvas& canvas, CharacterList& characters, CountryList& countries,
                          CityList& cities);
    void PaintPolicyTexts(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                          CityList& cities);
    void PaintDestinationMarks(SpriteCanvas& canvas, CountryList& countries, CityList& cities);
    void PaintDestinationTexts(plat::DcHandle hdc, CharacterList& characters,
                               CountryList& countries, CityList& cities);
    void PaintCheckMarks(SpriteCanvas& canvas, CharacterList& characters, CountryList& countries,
                         CityList& cities);
    void PaintCheckTexts(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                         CityList& cities);
    void PaintRetreatMarks(SpriteCanvas& canvas, CharacterList& characters, CountryList& countries,
                           CityList& cities);
    void PaintRetreatTexts(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                           CityList& cities);
    // The diplomacy and appointment lists, which no menu row opens.
    void PaintDormantMarks(SpriteCanvas& canvas, CharacterList& characters, CountryList& countries,
                           CityList& cities);
    void PaintDormantTexts(plat::DcHandle hdc, CharacterList& characters, CountryList& countries,
                           CityList& cities);

private:
    static void PaintRowValues(plat::DcHandle hdc, int32_t y, const Character& c);

    const StrategyScene& scene;
    const CommandScreen& screen;
};
