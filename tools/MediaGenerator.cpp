/*
 * Generates the game's pictures and music below one directory. Run creates the folders, calls the
 * painting groups in order and then checks the result against the manifest. A picture is drawn on
 * a canvas of its manifest size and passed to Save, which converts it to bytes, writes the file
 * and records it in pictures. Failures gather in allOk instead of ending the run, so one bad
 * picture does not hold back the others. The field map is painted first and kept until the music
 * is written, because later pictures draw from it. WriteContactSheet works from the recorded list
 * and the files on disk, so it comes after Run.
 */
#include "tools/MediaGenerator.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <system_error>

#include "media/MediaManifest.h"
#include "tools/BmpWriter.h"
#include "tools/BoardPainter.h"
#include "tools/ButtonPainter.h"
#include "tools/EffectPainter.h"
#include "tools/EndingPainter.h"
#include "tools/HeroCatalogue.h"
#include "tools/MapPainter.h"
#include "tools/MusicComposer.h"
#include "tools/Painter.h"
#include "tools/PanelPainter.h"
#include "tools/PortraitPainter.h"
#include "tools/TitlePainter.h"
#include "tools/UnitSheetPainter.h"

MediaGenerator::MediaGenerator(std::filesystem::path gameDir) : dir(std::move(gameDir)) {}

// Defined here because the header only forward-declares Painter, and the unique_ptr needs the
// complete type to delete it.
MediaGenerator::~MediaGenerator() = default;

bool MediaGenerator::Save(const std::string& name, const Painter& p, bool dither, int brighten) {
    const media_manifest::Picture* picture = media_manifest::Find(name);
    if (!picture || p.Width() != picture->width || p.Height() != picture->height) {
        allOk = false;  // a picture the game does not know, or of another size
        return false;
    }
    auto isKey = [](const uint8_t* px) { return IsColourKey(px[0], px[1], px[2]); };
    std::filesystem::path path = dir / "BITMAP" / (name + ".dat");
    // dither matters only for keyed pictures; opaque ones ignore it.
    std::vector<uint8_t> rgb = picture->keyed ? p.KeyedRgb(dither) : p.OpaqueRgb();
    if (brighten)
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
            // Key pixels must keep their exact colour, or they would no longer be recognised as
            // transparent.
            if (isKey(&rgb[i])) continue;
            for (size_t k = 0; k < 3; ++k)
                rgb[i + k] = static_cast<uint8_t>(std::min(255, rgb[i + k] + brighten));
            // Brightening and the cap at 255 can turn an ordinary pixel into the key colour, so
            // its red and blue are set to 254 to move it off the key.
            if (isKey(&rgb[i])) rgb[i] = rgb[i + 2] = 254;
        }
    bool ok = BmpWriter::Write(path, p.Width(), p.Height(), rgb);
    // Recorded even when the write failed: the count in Run then still adds up, and allOk carries
    // the failure.
    pictures.push_back({name, p.Width(), p.Height()});
    allOk = allOk && ok;
    return ok;
}

// The template can live in this file because it is private and its callers are all here. An
// unknown name fails before paint is called, since there is no size for the canvas.
template <class PaintFn>
bool MediaGenerator::Paint(const std::string& name, PaintFn paint, bool dither, int brighten) {
    const media_manifest::Picture* picture = media_manifest::Find(name);
    if (!picture) {
        allOk = false;
        return false;
    }
    Painter p(picture->width, picture->height);
    paint(p);
    return Save(name, p, dither, brighten);
}

bool MediaGenerator::Run() {
    // The error codes are not looked at; the directory checks below decide. Folders that already
    // exist are fine, while a plain file of that name ends the run.
    std::error_code ec;
    std::filesystem::create_directories(dir / "BITMAP", ec);
    std::filesystem::create_directories(dir / "MUSIC", ec);
    if (!std::filesystem::is_directory(dir / "BITMAP") ||
        !std::filesystem::is_directory(dir / "MUSIC"))
        return false;
    // A fresh start, so that Run can be called again without counting the earlier pictures twice.
    pictures.clear();
    allOk = true;
    // Has to come first: PaintScreens and PaintEnding use the field map it leaves behind. The
    // groups' return values can be dropped because each failure also clears allOk.
    PaintMap();
    PaintPanel();
    PaintBoards();
    PaintButtons();
    PaintScreens();
    PaintCharacters();
    PaintEffects();
    PaintEnding();
    WriteMusic();
    fieldMap.reset();
    // every picture of the manifest, each once
    if (pictures.size() != media_manifest::kPictureCount) allOk = false;
    // The count alone would pass if one picture were saved twice and another left out, so each
    // name must also occur exactly once.
    for (const media_manifest::Picture& picture : media_manifest::kPictures) {
        size_t written = 0;
        for (const Written& w : pictures) written += w.name == picture.name;
        if (written != 1) allOk = false;
    }
    return allOk;
}

bool MediaGenerator::PaintMap() {
    const media_manifest::Picture* map = media_manifest::Find("フィールドマップⅡ");
    const media_manifest::Picture* mini = media_manifest::Find("情報マップ");
    if (!map || !mini) {
        allOk = false;
        return false;
    }
    fieldMap = std::make_unique<Painter>(map->width, map->height);
    Painter miniMap(mini->width, mini->height);
    MapPainter painter;
    painter.Paint(*fieldMap, miniMap);
    bool ok = Save(map->name, *fieldMap);
    // Save stands left of the && so that the mini-map is written even if the field map failed.
    return Save(mini->name, miniMap) && ok;
}

bool MediaGenerator::PaintPanel() {
    // In this chain, as in the groups below, the new call stands before "&& ok". The other way
    // round, the first failure would short-circuit all later pictures.
    bool ok = Paint("情報メイン外枠", [](const Painter& p) { PanelPainter::Panel(p); });
    ok = Paint("情報思考板", [](const Painter& p) { PanelPainter::CityBoard(p); }) && ok;
    ok = Paint("選択資金アイコン", [](const Painter& p) { PanelPainter::FundsPager(p); }) && ok;
    ok = Paint("思考フェーズ板",
               [](const Painter& p) { PanelPainter::PhaseBoard(p, "思考フェーズ"); }) &&
         ok;
    ok = Paint("行動フェーズ板",
               [](const Painter& p) { PanelPainter::PhaseBoard(p, "行動フェーズ"); }) &&
         ok;
    ok = Paint("情報マップ枠", [](const Painter& p) { PanelPainter::ViewFrame(p); }) && ok;
    ok = Paint("情報国色", [](const Painter& p) { PanelPainter::OwnerMarks(p); }) && ok;
    return Paint("情報国色透過", [](const Painter& p) { PanelPainter::Halo(p); }) && ok;
}

bool MediaGenerator::PaintBoards() {
    struct Board {
        const char* name;
        std::vector<const char*> rows;  // one 36-pixel row each
    };
    // A nullptr entry still counts as a row: the main menu has five captions and one nullptr, so
    // its picture must be 6 * 36 = 216 pixels high.
    const Board boards[] = {
        {"思考メインメニュー板", {"政策", "人事", "情報", nullptr, "システム", "思考終了"}},
        {"思考政策メニュー板",
         {"領地拡大", "農業政策", "商業政策", "工業政策", "巡回", "増築", nullptr}},
        {"思考人事メニュー板", {"雇用", "解雇", "訓練", nullptr, "異動", "出撃", "退却"}},
        {"思考情報メニュー板", {"人物情報", "国情報", nullptr}},
        {"思考システムメニュー板", {"ロード", "セーブ", "設定"}},
    };
    bool ok = true;
    for (const Board& b : boards) {
        const media_manifest::Picture* picture = media_manifest::Find(b.name);
        // The row list and the manifest height must agree, or the board is skipped. Adding a
        // fourth row to the three-row system menu means raising its manifest height from 108 to
        // 144.
        if (!picture || picture->height != static_cast<int>(b.rows.size()) * 36) {
            allOk = ok = false;
            continue;
        }
        ok = Paint(b.name, [&](const Painter& p) { BoardPainter::MenuBoard(p, b.rows); }) && ok;
    }
    using K = BoardPainter::FrameKind;
    struct Frame {
        const char* name;
        K kind;
        BoardPainter::Holes holes;
        const char* slotLabel;
    };
    // Only the Slots frames have a label. They and the title country frame leave the holes at
    // their defaults.
    const Frame frames[] = {
        {"思考政策メニュー", K::List, {568, false, true}, nullptr},
        {"思考人物メニュー", K::Person, {440, true, false}, nullptr},
        {"思考国メニュー", K::Country, {440, true, false}, nullptr},
        {"思考出撃異動退却メニュー", K::List, {440, false, true}, nullptr},
        {"思考読込メニュー", K::Slots, {}, "読込"},
        {"思考保存メニュー", K::Slots, {}, "保存"},
        {"タイトル人物メニュー", K::TitleCountry, {}, nullptr},
        {"タイトル読込メニュー", K::Slots, {}, "読込"},
    };
    for (const Frame& f : frames)
        ok = Paint(
                 f.name,
                 [&](const Painter& p) { BoardPainter::Frame(p, f.kind, f.holes, f.slotLabel); }) &&
             ok;
    return ok;
}

bool MediaGenerator::PaintButtons() {
    using A = ButtonPainter::Arrows;
    struct PagerLook {
        const char* name;
        A arrows;
        const char* action;
    };
    // action is nullptr for the two pagers that have no caption.
    const PagerLook pagers[] = {
        {"選択上下アイコン", A::UpDown, nullptr},   {"選択上下決定アイコン", A::UpDown, "決定"},
        {"選択雇用アイコン", A::LeftRight, "雇用"}, {"選択解雇アイコン", A::LeftRight, "解雇"},
        {"選択訓練アイコン", A::LeftRight, "訓練"}, {"選択非表示アイコン", A::LeftRight, nullptr},
    };
    bool ok = true;
    for (const PagerLook& s : pagers)
        ok =
            Paint(s.name, [&](const Painter& p) { ButtonPainter::Pager(p, s.arrows, s.action); }) &&
            ok;
    ok = Paint("決定アイコン", [](const Painter& p) { ButtonPainter::DecideButton(p); }) && ok;
    ok =
        Paint("決定アイコン２", [](const Painter& p) { ButtonPainter::TitleChoicePager(p); }) && ok;
    ok = Paint("思考チェック板", [](const Painter& p) { ButtonPainter::CheckMarks(p); }) && ok;
    return Paint("オープニングアイコン",
                 [](const Painter& p) { ButtonPainter::TitleButtons(p); }) &&
           ok;
}

bool MediaGenerator::PaintScreens() {
    // Passes a plain pointer; fieldMap keeps ownership. It is null if PaintMap found no manifest
    // entry.
    bool ok = Paint("思考フェーズ外枠", [this](const Painter& p) {
        BoardPainter::CommandBackground(p, fieldMap.get());
    });
    ok = Paint("タイトル外枠", [](const Painter& p) { BoardPainter::TitleBackground(p); }) && ok;
    return Paint("オープニングⅡ", [](const Painter& p) { TitlePainter::Opening(p); }) && ok;
}

bool MediaGenerator::PaintCharacters() {
    bool ok = true;
    // Each hero gives two pictures, the portrait under the plain name and the unit sheet under the
    // name with "A" appended, so a new hero needs two manifest entries.
    for (size_t i = 0; i < HeroCatalogue::Count(); ++i) {
        const HeroLook& look = HeroCatalogue::At(i);
        ok = Paint(look.name, [&](const Painter& p) { PortraitPainter::Paint(p, look); }) && ok;
        ok = Paint(std::string(look.name) + "A",
                   [&](const Painter& p) { UnitSheetPainter::Paint(p, look); }) &&
             ok;
    }
    return ok;
}

bool MediaGenerator::PaintEffects() {
    // The trailing true turns on dithering.
    return Paint(
        "エフェクトA", [](const Painter& p) { EffectPainter::Paint(p); }, true);
}

bool MediaGenerator::PaintEnding() {
    // pictures 3, 5 and 7 are always shown at least 30 darker: they are painted 30 brighter
    bool ok = true;
    // Runs one picture and folds its result into ok. The first digit in the name is the picture
    // number meant above, so names with ３, ５ or ７ pass 30 and the rest pass 0. A byte of 100 is
    // stored as 130 and is back at 100 once the game has darkened it by 30.
    auto picture = [&](const char* name, auto paint, bool dither, int brighten) {
        ok = Paint(name, paint, dither, brighten) && ok;
    };
    picture(
        "エンディング１０", [](const Painter& p) { EndingPainter::ThroneRoom(p); }, false, 0);
    picture(
        "エンディング１１", [](const Painter& p) { EndingPainter::King(p); }, false, 0);
    picture(
        "エンディング２０",
        [this](const Painter& p) {
            // Without a field map nothing is drawn and the untouched canvas is saved; PaintMap has
            // then already cleared allOk.
            if (fieldMap) EndingPainter::UnitedLand(p, *fieldMap);
        },
        false, 0);
    picture(
        "エンディング３０", [](const Painter& p) { EndingPainter::Festival(p); }, false, 30);
    picture(
        "エンディング３１", [](const Painter& p) { EndingPainter::Flag(p); }, false, 30);
    picture(
        "エンディング４０",
        [](const Painter& p) {
            EndingPainter::Scroll(p, "長き戦乱の世は終わりを告げ",
                                  "人々は再び平和な日々を取り戻した");
        },
        false, 0);
    picture(
        "エンディング５０", [](const Painter& p) { EndingPainter::Meadow(p); }, false, 30);
    picture(
        "エンディング５１", [](const Painter& p) { EndingPainter::Tree(p); }, false, 30);
    picture(
        "エンディング５２", [](const Painter& p) { EndingPainter::Sun(p); }, true, 30);
    picture(
        "エンディング５３", [](const Painter& p) { EndingPainter::Doves(p); }, false, 30);
    picture(
        "エンディング６０",
        [](const Painter& p) { EndingPainter::Scroll(p, "そして、時は流れ……", nullptr); }, false,
        0);
    picture(
        "エンディング７０", [](const Painter& p) { EndingPainter::Sunset(p); }, false, 30);
    picture(
        "エンディング７１", [](const Painter& p) { EndingPainter::Citadel(p); }, false, 30);
    picture(
        "エンディング７２", [](const Painter& p) { EndingPainter::Pennant(p); }, false, 30);
    picture(
        "エンディング７３", [](const Painter& p) { EndingPainter::Rainbow(p); }, true, 30);
    picture(
        "エンディング８０", [](const Painter& p) { EndingPainter::Finale(p); }, false, 0);
    return ok;
}

// Music is not entered in pictures, so the manifest count in Run does not cover it; a failed write
// shows only through allOk.
bool MediaGenerator::WriteMusic() {
    bool ok = MusicComposer::TitleTheme().Write(dir / "MUSIC" / media_manifest::kTitleMusic);
    ok = MusicComposer::FieldMarch().Write(dir / "MUSIC" / media_manifest::kSecondMusic) && ok;
    ok = MusicComposer::EndingPiece().Write(dir / "MUSIC" / media_manifest::kEndingMusic) && ok;
    allOk = allOk && ok;
    return ok;
}

// Works in two passes, because the sheet's height must be known before its canvas is made: the
// first pass places the pictures, the second reads and draws them. A file that is absent or too
// short leaves a gap, and the result tells only whether the PNG was written.
bool MediaGenerator::WriteContactSheet(const std::filesystem::path& png) const {
    // pictures in rows, each under its name, read back from the files just written
    const int width = 2000, gap = 12, label = 18;
    std::vector<std::pair<int, int>> pos;
    int x = gap, y = gap, rowHeight = 0;
    for (const Written& w : pictures) {
        // Pictures wider than 1976 pixels shrink to that width in proportion: 2400 x 1200 takes up
        // 1976 x 988. The max avoids a division by zero.
        int pw = std::min(w.width, width - 2 * gap), ph = w.height * pw / std::max(1, w.width);
        // Starts a new row below the tallest picture of the finished one.
        if (x + pw + gap > width) x = gap, y += rowHeight + label + gap, rowHeight = 0;
        pos.push_back({x, y});
        // At least 120 pixels are reserved, which leaves narrow pictures some room for their
        // caption.
        x += std::max(pw, 120) + gap;
        rowHeight = std::max(rowHeight, ph);
    }
    int height = y + rowHeight + label + gap;
    Painter sheet(width, height);
    cairo_t* cr = sheet.Cr();
    Painter::SetColour(cr, 0x404048);
    cairo_paint(cr);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Written& w = pictures[i];
        std::filesystem::path file = dir / "BITMAP" / (w.name + ".dat");
        FILE* f = std::fopen(file.c_str(), "rb");
        if (!f) continue;
        std::vector<uint8_t> bytes;
        uint8_t buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
        std::fclose(f);
        // The BMP headers take 54 bytes, 14 for the file and 40 for the image; the pixels are read
        // from there on.
        if (bytes.size() < 54) continue;
        // BMP rows are padded to a multiple of four bytes: 101 pixels are 303 bytes, stored as
        // 304.
        int bw = w.width, bh = w.height, stride = (bw * 3 + 3) & ~3;
        // The size comes from the recorded list and not from the file's header, so this check
        // keeps the row reads below inside the buffer.
        if (bytes.size() < 54 + static_cast<size_t>(stride) * static_cast<size_t>(bh)) continue;
        Painter pic(bw, bh);
        // Cairo needs a flush before its pixels are written directly and a dirty mark afterwards,
        // or it may draw stale content.
        pic.Flush();
        // The file holds its rows bottom-up, so row 0 of the canvas is the last row in the file.
        for (int row = 0; row < bh; ++row) {
            const uint8_t* src =
                bytes.data() + 54 + static_cast<size_t>(bh - 1 - row) * static_cast<size_t>(stride);
            uint32_t* dst = pic.Row(row);
            // The file stores blue, green, red: the bytes 10 20 30 (hex) become 0xFF302010, fully
            // opaque.
            for (int c = 0; c < bw; ++c)
                dst[c] = 0xFF000000u | (static_cast<uint32_t>(src[c * 3 + 2]) << 16) |
                         (static_cast<uint32_t>(src[c * 3 + 1]) << 8) |
                         src[static_cast<size_t>(c) * 3];
        }
        pic.MarkDirty();
        // Uses the same width limit as the layout pass, so the picture fits the space kept for it;
        // small ones are not enlarged.
        double scale = std::min(1.0, static_cast<double>(width - 2 * gap) / bw);
        cairo_save(cr);
        // Moves before scaling, so the offset stays in sheet pixels. The label height leaves the
        // strip above the picture for its caption.
        cairo_translate(cr, pos[i].first, pos[i].second + label);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, pic.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        sheet.Text(w.name + " " + std::to_string(w.width) + "x" + std::to_string(w.height),
                   pos[i].first, pos[i].second, 13, 0xFFFFFF, 0, 0, false);
    }
    return cairo_surface_write_to_png(sheet.Surface(), png.c_str()) == CAIRO_STATUS_SUCCESS;
}
