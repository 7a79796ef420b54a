#include "media/ImageStore.h"

#include <utility>

ImageStore::ImageStore() = default;
ImageStore::~ImageStore() = default;

bool ImageStore::Load(std::string_view name) {
    ImageEntry entry(name);
    if (entry.GetBitmap() == nullptr) return false;
    if (entries_.find(name) == entries_.end()) {
        entries_.emplace(std::string(name), std::move(entry));
    }
    return true;
}

const Bitmap* ImageStore::Get(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.GetBitmap();
}
