/*
 * Ties a name to the shared Bitmap that PictureCache returns for it; a move hands over that share
 * and leaves the source entry without a Bitmap.
 */
#include "media/ImageEntry.h"

#include <utility>

#include "media/PictureCache.h"

ImageEntry::ImageEntry() = default;

ImageEntry::ImageEntry(std::string_view name) : bitmap(PictureCache::Load(name)), name(name) {}

ImageEntry::ImageEntry(ImageEntry&& other) noexcept
    : bitmap(std::move(other.bitmap)), name(std::move(other.name)) {}

ImageEntry& ImageEntry::operator=(ImageEntry&& other) noexcept {
    if (this != &other) {
        bitmap = std::move(other.bitmap);
        name = std::move(other.name);
    }
    return *this;
}

ImageEntry::~ImageEntry() = default;
