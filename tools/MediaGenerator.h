// Writes every picture of the media manifest into BITMAP/ and its music into MUSIC/.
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
    const std::vector<Written>& Pictures() const { return pictures; }
    // One PNG with every picture at its size and its name.
    bool WriteContactSheet(const std::filesystem::path& png) const;

private:
    // Writes the manifest's picture of that name, keyed as the manifest says; fails for a
    // name it lacks or another size. brighten: added to every colour byte except the key
    // (pictures the game shows darkened).
    bool Save(const std::string& name, const Painter& p, bool dither = false, int brighten = 0);
    // Paints the picture on a canvas of its manifest size and saves it.
    template <class PaintFn>
    bool Paint(const std::string& name, PaintFn paint, bool dither = false, int brighten = 0);
    bool PaintMap();
    bool PaintPanel();
    bool PaintBoards();
    bool PaintButtons();
    bool PaintScreens();
    bool PaintCharacters();
    bool PaintEffects();
    bool PaintEnding();
    bool WriteMusic();

    std::filesystem::path dir;
    std::vector<Written> pictures;
    std::unique_ptr<Painter> fieldMap;  // kept for the pictures that show the continent
    bool allOk = true;
};
