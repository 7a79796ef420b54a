// A bounded cursor over the bytes of a file that has been read whole.
#pragma once

#include <cstddef>
#include <cstdint>

#include "world/RecordBytes.h"

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data(data), size(size) {}

    size_t Remaining() const { return size - pos; }
    bool AtEnd() const { return pos == size; }
    // The next n bytes, or null (and nothing consumed) when fewer remain.
    const uint8_t* Take(size_t n) {
        if (n > Remaining()) return nullptr;
        const uint8_t* p = data + pos;
        pos += n;
        return p;
    }
    bool ReadInt32(int32_t& out) {
        const uint8_t* p = Take(4);
        if (!p) return false;
        out = RecordBytes::GetInt32(p);
        return true;
    }

private:
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};
