// A named picture of an ImageStore; holds its Bitmap (shared with the other
// stores that name the same file); it can be moved, not copied.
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

    const Bitmap* GetBitmap() const { return bitmap.get(); }
    const std::string& GetName() const { return name; }

private:
    std::shared_ptr<const Bitmap> bitmap;
    std::string name;
};
