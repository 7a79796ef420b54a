/*
 * Keeps a name together with the picture loaded under it; when loading fails, the name stays and
 * the picture is null.
 */
#include "media/ImageEntry.h"

#include <new>
#include <utility>

ImageEntry::ImageEntry() = default;

ImageEntry::ImageEntry(std::string_view name) : name_(name) {
    bitmap_.reset(new (std::nothrow) Bitmap);
    // The null test comes first because the nothrow allocation may have failed.
    if (bitmap_ && !bitmap_->LoadDat(name_.c_str())) bitmap_.reset();
}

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
