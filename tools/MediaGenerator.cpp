/*
 * Draws the game's pictures in memory and writes them as .dat bitmaps into BITMAP, with three MIDI
 * pieces going into MUSIC. Run makes the folders and then goes through the Paint steps, which draw
 * on Painters of fixed sizes and hand them to Save. Save turns the pixels into RGB bytes, writes
 * the file, records its name and size in pictures_ and folds the result into ok_. The field map
 * has to be painted first because later pictures reuse it through fieldMap_. WriteContactSheet is
 * called after Run: it takes the list from pictures_ and reads the pixels back from disk.
 */
#include "tools/MediaGenerator.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <system_error>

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

MediaGenerator::MediaGenerator(std::filesystem::path gameDir) : dir_(std::move(gameDir)) {}

// Defined here because the header only forward-declares Painter, and destroying the unique_ptr
// needs the complete type.
MediaGenerator::~MediaGenerator() = default;

// Returns the result of this one write, while ok_ remembers a failure for the whole run. The name
// becomes the file name, so two pictures of the same name would share one path.
bool MediaGenerator::Save(const std::string& name, const Painter& p, bool keyed, bool dither, int brighten) {
    std::filesystem::path path = dir_ / "BITMAP" / (name + ".dat");
    std::vector<uint8_t> rgb = keyed ? p.KeyedRgb(dither) : p.OpaqueRgb();
    if (brighten)
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
            // Magenta 255, 0, 255 is the key colour and has to stay exact. Brightened by 30 it
            // would become 255, 30, 255 and no longer match.
            if (rgb[i] == 255 && rgb[i + 1] == 0 && rgb[i + 2] == 255) continue;
            // Capped before the cast to a byte: 240 + 30 gives 255, where a plain cast of 270
            // would wrap round to 14.
            for (size_t k = 0; k < 3; ++k) rgb[i + k] = uint8_t(std::min(255, rgb[i + k] + brighten));
            if (rgb[i] == 255 && rgb[i + 1] == 0 && rgb[i + 2] == 255) rgb[i] = rgb[i + 2] = 254;
        }
    bool ok = BmpWriter::Write(path, p.Width(), p.Height(), rgb);
    // Recorded even when the write failed; the contact sheet skips entries whose file it can't
    // open.
    pictures_.push_back({name, p.Width(), p.Height()});
    ok_ = ok_ && ok;
    return ok;
}

// Returns false at once if a folder is missing, leaving the list of the previous run as it was.
// After that a failed write doesn't stop the run: the remaining files are still tried and the
// result is false at the end.
bool MediaGenerator::Run() {
    std::error_code ec;
    std::filesystem::create_directories(dir_ / "BITMAP", ec);
    std::filesystem::create_directories(dir_ / "MUSIC", ec);
    // ec is not looked at. What counts is whether both folders exist now, whether just created or
    // already there.
    if (!std::filesystem::is_directory(dir_ / "BITMAP") || !std::filesystem::is_directory(dir_ / "MUSIC"))
        return false;
    // Without this a second Run would list its pictures twice.
    pictures_.clear();
    ok_ = true;
    // Has to come before PaintScreens and PaintEnding, which read fieldMap_. The results of these
    // calls can be dropped because Save and WriteMusic update ok_ themselves.
    PaintMap();
    PaintPanel();
    PaintBoards();
    PaintButtons();
    PaintScreens();
    PaintCharacters();
    PaintEffects();
    PaintEnding();
    WriteMusic();
    // Frees the 1920x1920 pixels, about 14 MB at four bytes each, once no later step needs them.
    fieldMap_.reset();
    return ok_;
}

bool MediaGenerator::PaintMap() {
    fieldMap_ = std::make_unique<Painter>(1920, 1920);
    Painter mini(192, 192);
    MapPainter painter;
    painter.Paint(*fieldMap_, mini);
    bool ok = Save("フィールドマップⅡ", *fieldMap_, false);
    // Save stands to the left of && so that it runs even after an earlier failure. The other Paint
    // steps use the same order.
    return Save("情報マップ", mini, false) && ok;
}

bool MediaGenerator::PaintPanel() {
    bool ok = true;
    {
        Painter p(200, 480);
        PanelPainter::Panel(p);
        ok = Save("情報メイン外枠", p, false) && ok;
    }
    {
        Painter p(200, 200);
        PanelPainter::CityBoard(p);
        ok = Save("情報思考板", p, true) && ok;
    }
    {
        Painter p(200, 160);
        PanelPainter::FundsPager(p);
        ok = Save("選択資金アイコン", p, true) && ok;
    }
    {
        Painter p(200, 48);
        PanelPainter::PhaseBoard(p, "思考フェーズ");
        ok = Save("思考フェーズ板", p, true) && ok;
    }
    {
        Painter p(200, 48);
        PanelPainter::PhaseBoard(p, "行動フェーズ");
        ok = Save("行動フェーズ板", p, true) && ok;
    }
    {
        Painter p(64, 48);
        PanelPainter::ViewFrame(p);
        ok = Save("情報マップ枠", p, true) && ok;
    }
    {
        Painter p(72, 6);
        PanelPainter::OwnerMarks(p);
        ok = Save("情報国色", p, true) && ok;
    }
    {
        Painter p(20, 20);
        PanelPainter::Halo(p);
        ok = Save("情報国色透過", p, true) && ok;
    }
    return ok;
}

bool MediaGenerator::PaintBoards() {
    struct Board {
        const char* name;
        std::vector<const char*> rows;
    };
    // A nullptr row still counts towards the height: the first board has six entries and becomes
    // 140x216.
    const Board boards[] = {
        {"思考メインメニュー板", {"政策", "人事", "情報", nullptr, "システム", "思考終了"}},
        {"思考政策メニュー板", {"領地拡大", "農業政策", "商業政策", "工業政策", "巡回", "増築", nullptr}},
        {"思考人事メニュー板", {"雇用", "解雇", "訓練", nullptr, "異動", "出撃", "退却"}},
        {"思考情報メニュー板", {"人物情報", "国情報", nullptr}},
        {"思考システムメニュー板", {"ロード", "セーブ", "設定"}},
    };
    bool ok = true;
    for (const Board& b : boards) {
        Painter p(140, int(b.rows.size()) * 36);
        BoardPainter::MenuBoard(p, b.rows);
        ok = Save(b.name, p, true) && ok;
    }
    using K = BoardPainter::FrameKind;
    struct Frame {
        const char* name;
        K kind;
        BoardPainter::Holes holes;
        // Set for the Slots frames, which share one layout for loading and saving; nullptr for the
        // other kinds.
        const char* slotLabel;
    };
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
    for (const Frame& f : frames) {
        Painter p(500, 380);
        BoardPainter::Frame(p, f.kind, f.holes, f.slotLabel);
        ok = Save(f.name, p, true) && ok;
    }
    return ok;
}

bool MediaGenerator::PaintButtons() {
    using A = ButtonPainter::Arrows;
    struct PagerLook {
        const char* name;
        int width;
        A arrows;
        // nullptr for the pagers that have arrows but no action word.
        const char* action;
    };
    const PagerLook pagers[] = {
        {"選択上下アイコン", 72, A::UpDown, nullptr},
        {"選択上下決定アイコン", 200, A::UpDown, "決定"},
        {"選択雇用アイコン", 200, A::LeftRight, "雇用"},
        {"選択解雇アイコン", 200, A::LeftRight, "解雇"},
        {"選択訓練アイコン", 200, A::LeftRight, "訓練"},
        {"選択非表示アイコン", 200, A::LeftRight, nullptr},
    };
    bool ok = true;
    for (const PagerLook& s : pagers) {
        Painter p(s.width, 144);
        ButtonPainter::Pager(p, s.arrows, s.action);
        ok = Save(s.name, p, true) && ok;
    }
    {
        Painter p(132, 36);
        ButtonPainter::DecideButton(p);
        ok = Save("決定アイコン", p, true) && ok;
    }
    {
        Painter p(272, 144);
        ButtonPainter::TitleChoicePager(p);
        ok = Save("決定アイコン２", p, true) && ok;
    }
    {
        Painter p(112, 16);
        ButtonPainter::CheckMarks(p);
        ok = Save("思考チェック板", p, true) && ok;
    }
    {
        Painter p(116, 168);
        ButtonPainter::TitleButtons(p);
        ok = Save("オープニングアイコン", p, true) && ok;
    }
    return ok;
}

bool MediaGenerator::PaintScreens() {
    bool ok = true;
    {
        Painter p(640, 480);
        // Lends the map without giving up ownership; the pointer is null if PaintMap has not run.
        BoardPainter::CommandBackground(p, fieldMap_.get());
        ok = Save("思考フェーズ外枠", p, false) && ok;
    }
    {
        Painter p(640, 480);
        BoardPainter::TitleBackground(p);
        ok = Save("タイトル外枠", p, false) && ok;
    }
    {
        Painter p(640, 480);
        TitlePainter::Opening(p);
        ok = Save("オープニングⅡ", p, false) && ok;
    }
    return ok;
}

bool MediaGenerator::PaintCharacters() {
    bool ok = true;
    // Two files a hero: an opaque portrait under the plain name and a keyed sheet under the name
    // plus "A". The effect sheet follows the same pattern, so a hero called エフェクト would collide
    // with it.
    for (size_t i = 0; i < HeroCatalogue::Count(); ++i) {
        const HeroLook& look = HeroCatalogue::At(i);
        Painter portrait(64, 64);
        PortraitPainter::Paint(portrait, look);
        ok = Save(look.name, portrait, false) && ok;
        Painter sheet(144, 192);
        UnitSheetPainter::Paint(sheet, look);
        ok = Save(std::string(look.name) + "A", sheet, true) && ok;
    }
    return ok;
}

bool MediaGenerator::PaintEffects() {
    Painter p(192, 1248);
    EffectPainter::Paint(p);
    return Save("エフェクトA", p, true, true);
}

bool MediaGenerator::PaintEnding() {
    // pictures 3, 5 and 7 are always shown at least 30 darker: they are painted 30 brighter
    bool ok = true;
    // With brighten at 30, channels above 225 all end at 255, so differences between such light
    // tones are lost.
    auto background = [&](const char* name, auto paint, int brighten) {
        Painter p(640, 480);
        paint(p);
        ok = Save(name, p, false, false, brighten) && ok;
    };
    auto sprite = [&](const char* name, int w, int h, auto paint, bool dither, int brighten) {
        Painter p(w, h);
        paint(p);
        ok = Save(name, p, true, dither, brighten) && ok;
    };
    background("エンディング１０", [](const Painter& p) { EndingPainter::ThroneRoom(p); }, 0);
    sprite("エンディング１１", 160, 1000, [](const Painter& p) { EndingPainter::King(p); }, false, 0);
    background("エンディング２０", [this](const Painter& p) {
        // Without a map nothing is drawn, but the picture is still saved and listed.
        if (fieldMap_) EndingPainter::UnitedLand(p, *fieldMap_);
    }, 0);
    background("エンディング３０", [](const Painter& p) { EndingPainter::Festival(p); }, 30);
    sprite("エンディング３１", 120, 600, [](const Painter& p) { EndingPainter::Flag(p); }, false, 30);
    background("エンディング４０", [](const Painter& p) {
        EndingPainter::Scroll(p, "長き戦乱の世は終わりを告げ", "人々は再び平和な日々を取り戻した");
    }, 0);
    background("エンディング５０", [](const Painter& p) { EndingPainter::Meadow(p); }, 30);
    sprite("エンディング５１", 260, 300, [](const Painter& p) { EndingPainter::Tree(p); }, false, 30);
    sprite("エンディング５２", 120, 120, [](const Painter& p) { EndingPainter::Sun(p); }, true, 30);
    sprite("エンディング５３", 160, 300, [](const Painter& p) { EndingPainter::Doves(p); }, false, 30);
    background("エンディング６０", [](const Painter& p) {
        EndingPainter::Scroll(p, "そして、時は流れ……", nullptr);
    }, 0);
    background("エンディング７０", [](const Painter& p) { EndingPainter::Sunset(p); }, 30);
    sprite("エンディング７１", 300, 260, [](const Painter& p) { EndingPainter::Citadel(p); }, false, 30);
    sprite("エンディング７２", 80, 100, [](const Painter& p) { EndingPainter::Pennant(p); }, false, 30);
    sprite("エンディング７３", 520, 200, [](const Painter& p) { EndingPainter::Rainbow(p); }, true, 30);
    background("エンディング８０", [](const Painter& p) { EndingPainter::Finale(p); }, 0);
    return ok;
}

// Bypasses Save, so it has to update ok_ itself, and the pieces don't appear in pictures_.
bool MediaGenerator::WriteMusic() {
    bool ok = MusicComposer::TitleTheme().Write(dir_ / "MUSIC" / "tessamorvind_4_field03.mid");
    ok = MusicComposer::FieldMarch().Write(dir_ / "MUSIC" / "tessamorvind_4_field11.mid") && ok;
    ok = MusicComposer::EndingPiece().Write(dir_ / "MUSIC" / "tessamorvind_5_town23.mid") && ok;
    ok_ = ok_ && ok;
    return ok;
}

// Works in two passes: the first lays out positions to find the sheet's height, the second loads
// and draws the pictures. Sizes come from pictures_, not from the file headers.
bool MediaGenerator::WriteContactSheet(const std::filesystem::path& png) const {
    // pictures in rows, each under its name, read back from the files just written
    const int width = 2000, gap = 12, label = 18;
    std::vector<std::pair<int, int>> pos;
    int x = gap, y = gap, rowHeight = 0;
    for (const Written& w : pictures_) {
        // Pictures wider than 1976 are shrunk in proportion: 3952x1000 would take 1976x500. max
        // keeps a zero width from dividing by zero.
        int pw = std::min(w.width, width - 2 * gap), ph = w.height * pw / std::max(1, w.width);
        // The commas put all three assignments under the if. After the field map x is 12 + 1920 +
        // 12 = 1944, and the 192 wide mini-map would end past 2000, so it starts a new row at y =
        // 12 + 1920 + 18 + 12 = 1962.
        if (x + pw + gap > width) x = gap, y += rowHeight + label + gap, rowHeight = 0;
        // One position is stored for each picture, so pos[i] belongs to pictures_[i] in the second
        // pass.
        pos.push_back({x, y});
        // Narrow pictures still take 120 pixels to leave room for the name above them.
        x += std::max(pw, 120) + gap;
        rowHeight = std::max(rowHeight, ph);
    }
    int height = y + rowHeight + label + gap;
    Painter sheet(width, height);
    cairo_t* cr = sheet.Cr();
    Painter::SetColour(cr, 0x404048);
    cairo_paint(cr);
    for (size_t i = 0; i < pictures_.size(); ++i) {
        const Written& w = pictures_[i];
        std::filesystem::path file = dir_ / "BITMAP" / (w.name + ".dat");
        FILE* f = std::fopen(file.c_str(), "rb");
        // The reserved place stays empty, without a label, and the others keep their positions.
        if (!f) continue;
        std::vector<uint8_t> bytes;
        uint8_t buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
        std::fclose(f);
        // 54 bytes are the 14 byte file header and the 40 byte info header of a BMP.
        if (bytes.size() < 54) continue;
        // BMP rows are padded to a multiple of four bytes: 5 pixels are 15 bytes and take 16.
        int bw = w.width, bh = w.height, stride = (bw * 3 + 3) & ~3;
        // Keeps the copy below from reading past the end of a truncated file.
        if (bytes.size() < size_t(54 + stride * bh)) continue;
        Painter pic(bw, bh);
        // cairo wants pending drawing flushed before its pixels are written directly, and
        // MarkDirty afterwards so that it notices the change.
        pic.Flush();
        for (int row = 0; row < bh; ++row) {
            // Rows are read as stored bottom up: for a height of 480, row 0 of the picture is row
            // 479 in the file.
            const uint8_t* src = bytes.data() + 54 + size_t(bh - 1 - row) * size_t(stride);
            uint32_t* dst = pic.Row(row);
            // The file holds blue, green, red and no alpha, so pixels are made opaque: bytes 10 20
            // 30 in hex become 0xFF302010.
            for (int c = 0; c < bw; ++c)
                dst[c] = 0xFF000000u | (uint32_t(src[c * 3 + 2]) << 16) | (uint32_t(src[c * 3 + 1]) << 8) | src[c * 3];
        }
        pic.MarkDirty();
        // Never above 1, so small pictures keep their size; the limit matches the width used in
        // the layout pass.
        double scale = std::min(1.0, double(width - 2 * gap) / bw);
        // Save and restore confine the shift and scale to the picture, so the label below is
        // placed in sheet coordinates.
        cairo_save(cr);
        cairo_translate(cr, pos[i].first, pos[i].second + label);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, pic.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        sheet.Text(w.name + " " + std::to_string(w.width) + "x" + std::to_string(w.height), pos[i].first,
                   pos[i].second, 13, 0xFFFFFF, 0, 0, false);
    }
    return cairo_surface_write_to_png(sheet.Surface(), png.c_str()) == CAIRO_STATUS_SUCCESS;
}
