#include "app/StartupCheck.h"

#include <filesystem>
#include <system_error>

#include "platform/Platform.h"

StartupCheck::Found StartupCheck::Look() {
    std::error_code ec;
    Found f;
    f.font = plat::GameFontFound();
    f.pictures = std::filesystem::is_directory("BITMAP", ec);
    f.music = std::filesystem::is_directory("MUSIC", ec);
    return f;
}

std::string StartupCheck::Message(const Found& found) {
    // Plain ASCII: the box that shows it has none of the game's fonts.
    std::string text;
    if (!found.font)
        text +=
            "No Japanese Mincho font was found (fontconfig has none).\n"
            "Install it with: sudo apt-get install fonts-ipafont-mincho\n";
    if (!found.pictures)
        text += "The folder BITMAP/ with the game's pictures is missing beside the game.\n";
    if (!found.music)
        text += std::string("The folder MUSIC/ with the game's music is missing beside the game") +
                (found.font && found.pictures ? "; the game runs without music.\n" : ".\n");
    if (!found.pictures || !found.music)
        text += "./play.sh builds the game with its pictures and music (the media).\n";
    if (!found.font || !found.pictures) text += "The game cannot start.\n";
    return text;
}

bool StartupCheck::Report(const Found& found) {
    std::string text = Message(found);
    if (!text.empty()) {
        text.pop_back();
        plat::ShowStartupMessage(text);
    }
    return found.font && found.pictures;
}

bool StartupCheck::Run() { return Report(Look()); }
