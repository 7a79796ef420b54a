// The load and save slot lists with each slot's summary, and the settings
// screen with the game speed and the music switch.
#include "scenes/command/StrategyScene.h"

#include "media/ColourKey.h"
#include "media/MediaManifest.h"
#include "media/SpriteCanvas.h"
#include "world/Character.h"
#include "world/Country.h"

void StrategyScene::PaintSlotList(plat::DcHandle hdc) {
    static const char* const kLabels[4] = {"ファイル１：", "ファイル２：", "ファイル３：",
                                           "ファイル４："};
    for (int32_t slot = 1; slot <= 4; ++slot) {
        const int32_t b = 20 + 95 * (slot - 1);
        PutText(hdc, 150, b + 20, "%s", kLabels[slot - 1]);
        // A slot that does not read whole shows its label only.
        if (!LoadPreviewSlot(slot)) continue;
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

void StrategyScene::PaintSettingsMarks(SpriteCanvas& canvas) const {
    constexpr media_manifest::Sheet marks = media_manifest::SheetOf("思考チェック板");
    const Bitmap* sheet = images.Get(marks.name);
    auto radio = [&](int x, int y, bool on) {
        canvas.DrawCell(sheet, x, y, on ? 1 : 0, 0, marks.cols, marks.rows, kColourKey);
    };
    radio(170, 412, speed == 1);
    radio(290, 412, speed == 0);
    radio(410, 412, speed == 2);
    radio(170, 332, musicOff == 0);
    radio(410, 332, musicOff == 1);
}

void StrategyScene::PaintSettingsTexts(plat::DcHandle hdc) const {
    PutText(hdc, 150, 10, "　◎　ゲーム速度　◎");
    PutText(hdc, 150, 50, "　　　低速　　　　　普通　　　　　高速");
    PutText(hdc, 150, 90, "　◎　ＢＧＭ　◎");
    PutText(hdc, 150, 130, "　　\t　ＯＮ　　　　　　　　　　　　ＯＦＦ");
}
