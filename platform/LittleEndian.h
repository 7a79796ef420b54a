// Little-endian integers in byte buffers: the save records and BMP files. Data only,
// shared with the media generator.
#pragma once

#include <cstdint>

namespace LittleEndian {

inline uint16_t GetUint16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

inline uint32_t GetUint32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline int32_t GetInt32(const uint8_t* p) { return static_cast<int32_t>(GetUint32(p)); }

inline void PutUint16(uint8_t* p, uint16_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}

inline void PutUint32(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
    p[2] = static_cast<uint8_t>(value >> 16);
    p[3] = static_cast<uint8_t>(value >> 24);
}

inline void PutInt32(uint8_t* p, int32_t value) { PutUint32(p, static_cast<uint32_t>(value)); }

}  // namespace LittleEndian
