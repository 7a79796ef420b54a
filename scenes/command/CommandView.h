// What the painters read of the command scene for one paint: the screen state
// with its lookups, the pictures, and the turn and settings values.
#pragma once

#include <cstdint>

#include "media/ImageStore.h"
#include "scenes/command/CommandScreen.h"

struct CommandView {
    const CommandScreen& screen;
    const ImageStore& images;
    int32_t actingCountryId;
    int32_t month;
    int32_t speed;     // the game speed of the settings screen
    int32_t musicOff;  // the music switch of the settings screen
    const uint8_t (&pendingAlliance)[7][7];
};
