// 32-bit little-endian integers in the bytes of a file, held as a std::string or a
// std::vector<uint8_t>: how the tests read and damage saved records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/LittleEndian.h"

namespace filebytes {

template <typename Bytes>
void PutInt(Bytes& bytes, size_t at, int32_t value) {
    LittleEndian::PutInt32(reinterpret_cast<uint8_t*>(bytes.data()) + at, value);
}

template <typename Bytes>
int32_t GetInt(const Bytes& bytes, size_t at) {
    return LittleEndian::GetInt32(reinterpret_cast<const uint8_t*>(bytes.data()) + at);
}

}  // namespace filebytes
