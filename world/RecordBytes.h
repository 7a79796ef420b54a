// Little-endian access to the bytes of a save image.
#pragma once

#include <cstddef>
#include <cstdint>

namespace RecordBytes {

inline int32_t GetInt32(const uint8_t* p) {
    uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                 (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    return static_cast<int32_t>(v);
}

inline uint32_t GetUint32(const uint8_t* p) { return static_cast<uint32_t>(GetInt32(p)); }

inline void PutInt32(uint8_t* p, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

inline void PutUint32(uint8_t* p, uint32_t value) { PutInt32(p, static_cast<int32_t>(value)); }

}  // namespace RecordBytes
