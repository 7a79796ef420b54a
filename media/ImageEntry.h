// A named picture of an ImageStore; owns its Bitmap alone (move-only).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "media/Bitmap.h"

class ImageEntry {
public:
    ImageEntry();
    // Loads the picture; keeps no Bitmap when the file did not load.
    explicit ImageEntry(std::string_view name);
    ImageEntry(ImageEntry&& other) noexcept;
    ImageEntry& operator=(ImageEntry&& other) noexcept;
    ImageEntry(const ImageEntry&) = delete;
    ImageEntry& operator=(const ImageEntry&) = delete;
    ~ImageEntry();

    Bitmap* GetBitmap() const { return bitmap_.get(); }
    const std::string& GetName() const { return name_; }

private:
    std::unique_ptr<Bitmap> bitmap_;
    std::string name_;
};
