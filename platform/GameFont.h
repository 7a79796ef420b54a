// The game's one font: "ＭＳ 明朝", 16 pixels high, bold italic, Shift-JIS.
#pragma once

#include "platform/Platform.h"

namespace plat {

// CreateFontA with the game's arguments; released with DeleteObject.
GdiHandle CreateGameFont();

}  // namespace plat
