// A fresh working directory for one test: BITMAP/ and MUSIC/ link to the built
// media, DATAFILE/ is empty. The previous directory is restored afterwards.
// Without pictures the scenes find nothing to load and paint nothing, so a long
// run spends its time on the game.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TempGameDir {
public:
    explicit TempGameDir(bool withPictures = true) {
        namespace fs = std::filesystem;
        old = fs::current_path();
        std::string tmpl = (fs::temp_directory_path() / "zorvant-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        fs::path game = ZORVANT_GAME_DIR;
        for (const char* sub : {"BITMAP", "MUSIC"}) {
            const bool wanted = withPictures || fs::path(sub) != "BITMAP";
            if (wanted && fs::exists(game / sub))
                fs::create_directory_symlink(game / sub, dir / sub);
        }
        fs::create_directory(dir / "DATAFILE");
        fs::current_path(dir);
    }
    ~TempGameDir() {
        std::error_code ec;
        std::filesystem::current_path(old, ec);
        std::filesystem::remove_all(dir, ec);
    }
    TempGameDir(const TempGameDir&) = delete;
    TempGameDir& operator=(const TempGameDir&) = delete;

    const std::filesystem::path& Path() const { return dir; }

private:
    std::filesystem::path old;
    std::filesystem::path dir;
};
