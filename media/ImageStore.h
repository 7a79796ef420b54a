// The pictures of one scene under their names (CP932 text).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "media/Bitmap.h"
#include "media/ImageEntry.h"

class ImageStore {
public:
    ImageStore();
    ~ImageStore();
    ImageStore(const ImageStore&) = delete;
    ImageStore& operator=(const ImageStore&) = delete;

    // Loads "BITMAP/<name>.dat" and enters it unless the name is already
    // there (the first picture stays). Returns whether the file loaded.
    bool Load(std::string_view name);
    // The picture stored under the name, or null.
    const Bitmap* Get(std::string_view name) const;
    size_t Count() const { return entries.size(); }

private:
    std::map<std::string, ImageEntry, std::less<>> entries;
};
