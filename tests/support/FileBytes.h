// 32-bit little-endian integers in the bytes of a file, held as a std::string or a
// std::vector<uint8_t>: how the tests read and damage saved records.
#pragma once

#include <cstddef>
#include <cstdint>

namespace filebytes {

template <typename Bytes>
void PutInt(Bytes& bytes, size_t at, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<typename Bytes::value_type>(v >> (8 * i));
}

template <typename Bytes>
int32_t GetInt(const Bytes& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 4; i-- > 0;) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return static_cast<int32_t>(v);
}

}  // namespace filebytes
