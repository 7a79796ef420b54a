/*
 * Load compares the file's current version with the one remembered under the name, and reads the
 * file again unless they match and a holder still keeps the bitmap alive.
 */
#include "media/PictureCache.h"

#include <new>

#include "platform/Platform.h"

std::map<std::string, PictureCache::Held, std::less<>>& PictureCache::Pictures() {
    // Never destroyed, so it stays usable while other statics are torn down.
    static auto* pictures = new std::map<std::string, Held, std::less<>>;
    return *pictures;
}

std::shared_ptr<const Bitmap> PictureCache::Load(std::string_view name) {
    const std::string path = Bitmap::PathOf(name);
    const std::string version = plat::FileVersion(path.c_str());
    auto& pictures = Pictures();
    auto it = pictures.find(name);
    if (it != pictures.end() && !version.empty() && it->second.version == version) {
        if (std::shared_ptr<const Bitmap> held = it->second.bitmap.lock()) return held;
    }
    std::shared_ptr<Bitmap> bitmap(new (std::nothrow) Bitmap);
    const std::string key(name);
    if (!bitmap || !bitmap->LoadDat(key.c_str())) return nullptr;
    for (auto at = pictures.begin(); at != pictures.end();) {
        at = at->second.bitmap.expired() ? pictures.erase(at) : std::next(at);
    }
    // A file without a version is not remembered, so each Load reads it anew.
    if (!version.empty()) pictures[key] = Held{version, bitmap};
    return bitmap;
}
