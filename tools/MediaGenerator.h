// Writes every picture of the game into BITMAP/ and the music into MUSIC/.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Painter;

class MediaGenerator {
public:
    struct Written {
        std::string name;  // picture name (UTF-8) or music file name
        int width;
        int height;
    };

    explicit MediaGenerator(std::filesystem::path gameDir);
    bool Run();
    const std::vector<Written>& Pictures() const { return pictures_; }
    // One PNG with every picture at its size and its name.
    bool WriteContactSheet(const std::filesystem::path& png) const;

private:
    bool Save(const std::string& name, const Painter& p, bool keyed, bool dither = false);
    bool PaintMap();
    bool PaintPanel();
    bool PaintBoards();
    bool PaintButtons();
    bool PaintScreens();
    bool PaintCharacters();
    bool PaintEffects();
    bool PaintEnding();
    bool WriteMusic();

    std::filesystem::path dir_;
    std::vector<Written> pictures_;
    bool ok_ = true;
};
