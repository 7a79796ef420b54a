/*
 * Checks, before the game starts, for a font, the picture files and the music folder, and reports
 * what is missing. Look gathers the findings, Message words them and Report shows the text and
 * decides. The font and at least half of the pictures are required; missing music is reported but
 * does not stop the start. Paths are relative, so the result depends on the current directory.
 */
#include "app/StartupCheck.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "media/MediaManifest.h"
#include "platform/Platform.h"

StartupCheck::Found StartupCheck::Look() {
    std::error_code ec;
    Found f;
    f.font = plat::GameFontFound();
    if (std::filesystem::is_directory("BITMAP", ec)) {
        f.picturesHeld = 0;
        for (const media_manifest::Picture& p : media_manifest::kPictures) {
            const std::string path = plat::Cp932ToUtf8("BITMAP/" + std::string(p.name) + ".dat");
            // symlink_status does not follow links, so a symbolic link to a picture is not
            // counted.
            if (std::filesystem::symlink_status(path, ec).type() ==
                std::filesystem::file_type::regular)
                ++f.picturesHeld;
        }
    }
    // Half is enough: of 10 pictures, 5 pass and 4 do not. The cast keeps the comparison signed,
    // so a negative count fails.
    f.pictures = f.picturesHeld * 2 >= static_cast<int>(media_manifest::kPictureCount);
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
    if (!found.pictures && found.picturesHeld <= 0)
        text += found.picturesHeld < 0
                    ? "The folder BITMAP/ with the game's pictures is missing beside the game.\n"
                    : "The folder BITMAP/ beside the game holds none of the game's pictures.\n";
    else if (!found.pictures)
        text += "The folder BITMAP/ beside the game holds only " +
                std::to_string(found.picturesHeld) + " of the game's " +
                std::to_string(media_manifest::kPictureCount) + " pictures.\n";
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
        // Each part of the message ends in a newline, so the last character can be dropped.
        text.pop_back();
        plat::ShowStartupMessage(text);
    }
    return found.font && found.pictures;
}

bool StartupCheck::Run() { return Report(Look()); }
