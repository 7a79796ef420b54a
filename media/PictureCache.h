// The pixels of every picture the scenes hold, kept once: stores that load the
// same unchanged file share one immutable Bitmap, which lives while any holds it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "media/Bitmap.h"

class PictureCache {
public:
    // The picture of "BITMAP/<name>.dat", read only if no holder has this version
    // of the file; null (after LoadDat's box) when it does not load.
    static std::shared_ptr<const Bitmap> Load(std::string_view name);

private:
    struct Held {
        std::string version;
        std::weak_ptr<const Bitmap> bitmap;
    };
    static std::map<std::string, Held, std::less<>>& Pictures();
};
