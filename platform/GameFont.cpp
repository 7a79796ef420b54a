/*
 * Wraps a single CreateFontA call whose arguments are all fixed.
 */
#include "platform/GameFont.h"

namespace plat {

GdiHandle CreateGameFont() {
    return CreateFontA(-16, 0, 0, 0, 700, 1, 0, 0, 128, 0, 1, 0, 0, "ＭＳ 明朝");
}

}  // namespace plat
