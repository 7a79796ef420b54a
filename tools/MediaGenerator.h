// Writes every picture of the game into BITMAP/ and the music into MUSIC/.
#pragma once

#include <filesystem>
#include <memory>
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
    ~MediaGenerator();
    bool Run();
    const std::vector<Written>& Pictures() const { return pictures_; }
    // One PNG with every picture at its size and its name.
    bool WriteContactSheet(const std::filesystem::path& png) const;

private:
    // brighten: added to every colour byte except the key (pictures the game shows darkened)
    bool Save(const std::string& name, const Painter& p, bool keyed, bool dither = false, int brighten = 0);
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
    std::unique_ptr<Painter> fieldMap_;  // kept for the pictures that show the continent
    bool ok_ = true;
};
