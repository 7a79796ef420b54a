/*
 * Keeps the loaded pictures of a scene in a map, searched by name.
 */
#include "media/ImageStore.h"

#include <utility>

ImageStore::ImageStore() = default;
ImageStore::~ImageStore() = default;

bool ImageStore::Load(std::string_view name) {
    // Loading comes before the lookup, so a name already stored still returns this load's result.
    ImageEntry entry(name);
    if (entry.GetBitmap() == nullptr) return false;
    if (entries.find(name) == entries.end()) {
        entries.emplace(std::string(name), std::move(entry));
    }
    return true;
}

const Bitmap* ImageStore::Get(std::string_view name) const {
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : it->second.GetBitmap();
}
