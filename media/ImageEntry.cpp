#include "media/ImageEntry.h"

#include <utility>

#include "media/PictureCache.h"

ImageEntry::ImageEntry() = default;

ImageEntry::ImageEntry(std::string_view name) : bitmap_(PictureCache::Load(name)), name_(name) {}

ImageEntry::ImageEntry(ImageEntry&& other) noexcept
    : bitmap_(std::move(other.bitmap_)), name_(std::move(other.name_)) {}

ImageEntry& ImageEntry::operator=(ImageEntry&& other) noexcept {
    if (this != &other) {
        bitmap_ = std::move(other.bitmap_);
        name_ = std::move(other.name_);
    }
    return *this;
}

ImageEntry::~ImageEntry() = default;
