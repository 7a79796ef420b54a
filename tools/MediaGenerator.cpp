#include "tools/MediaGenerator.h"

#include <system_error>

#include "tools/MapPainter.h"
#include "tools/Painter.h"

MediaGenerator::MediaGenerator(std::filesystem::path gameDir) : dir_(std::move(gameDir)) {}

bool MediaGenerator::Save(const std::string& name, const Painter& p, bool keyed, bool dither) {
    std::filesystem::path path = dir_ / "BITMAP" / (name + ".dat");
    bool ok = keyed ? p.SaveKeyed(path, dither) : p.SaveOpaque(path);
    pictures_.push_back({name, p.Width(), p.Height()});
    ok_ = ok_ && ok;
    return ok;
}

bool MediaGenerator::Run() {
    std::error_code ec;
    std::filesystem::create_directories(dir_ / "BITMAP", ec);
    std::filesystem::create_directories(dir_ / "MUSIC", ec);
    pictures_.clear();
    ok_ = true;
    PaintMap();
    PaintPanel();
    PaintBoards();
    PaintButtons();
    PaintScreens();
    PaintCharacters();
    PaintEffects();
    PaintEnding();
    WriteMusic();
    return ok_;
}

bool MediaGenerator::PaintMap() {
    Painter map(1920, 1920), mini(192, 192);
    MapPainter painter;
    painter.Paint(map, mini);
    return Save("フィールドマップⅡ", map, false) && Save("情報マップ", mini, false);
}

bool MediaGenerator::PaintPanel() { return true; }
bool MediaGenerator::PaintBoards() { return true; }
bool MediaGenerator::PaintButtons() { return true; }
bool MediaGenerator::PaintScreens() { return true; }
bool MediaGenerator::PaintCharacters() { return true; }
bool MediaGenerator::PaintEffects() { return true; }
bool MediaGenerator::PaintEnding() { return true; }
bool MediaGenerator::WriteMusic() { return true; }

bool MediaGenerator::WriteContactSheet(const std::filesystem::path&) const { return true; }
