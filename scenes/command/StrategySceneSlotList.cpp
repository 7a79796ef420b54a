// The load and save slot lists with each slot's summary.
#include "scenes/command/StrategyScene.h"

#include "save/SlotFiles.h"
#include "world/Character.h"
#include "world/Country.h"

// Reads each slot again on every paint, through the shared preview lists; afterwards they hold the
// last slot's data, or nothing if that slot did not read.
void StrategyScene::PaintSlotList(plat::DcHandle hdc) {
    static const char* const kLabels[4] = {"ファイル１：", "ファイル２：", "ファイル３：",
                                           "ファイル４："};
    for (int32_t slot = SlotFiles::kFirstSlot; slot <= SlotFiles::kLastSlot; ++slot) {
        // Blocks are 95 apart: slot 1 starts at 20 and slot 4 at 305, so its lowest text line, at
        // 345, stays above the note at 390.
        const int32_t b = 20 + 95 * (slot - 1);
        PutText(hdc, 150, b + 20, "%s", kLabels[slot - 1]);
        // A slot that does not read whole shows its label only.
        if (!LoadPreviewSlot(slot)) continue;
        // Any count other than one takes the else branch, so several countries under controller 0
        // are shown the same way as none.
        if (previewCountries.CountByController(0) == 1) {
            Country* p = previewCountries.FindByController(0);
            if (!p) continue;
            const Character* king = previewCharacters.FindByRankAndCountry(Rank::King, p->GetId());
            PutText(hdc, 270, b, "国名　：%s", p->GetName());
            PutText(hdc, 270, b + 20, "国王　：%s", king && king->GetName() ? king->GetName() : "");
            PutText(hdc, 270, b + 40, "軍資金：%dG", p->GetFunds());
        } else {
            PutText(hdc, 270, b + 20, "観戦モード");
        }
        PutText(hdc, 500, b, "ターン数：%4d", previewRecord.GetTurnCount());
    }
    PutText(hdc, 150, 390, "※　ファイル１はオートセーブ用です");
}
