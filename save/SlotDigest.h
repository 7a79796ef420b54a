// The digest that ties a slot's t file to its k, b and c files.
//
// 64-bit FNV-1a over, for the k, b and c file in this order, the file's length as
// 4 bytes little-endian followed by its bytes. The t file holds it little-endian in
// its reserved bytes 96-103; 0 there means no digest (files written before it
// existed), so a digest that comes out as 0 is stored as 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class SlotDigest {
public:
    static constexpr size_t kOffset = 96, kSize = 8;

    static uint64_t Of(const std::vector<uint8_t>& k, const std::vector<uint8_t>& b,
                       const std::vector<uint8_t>& c);
    static uint64_t Get(const uint8_t* tRecord);
    static void Put(uint8_t* tRecord, uint64_t digest);
};
