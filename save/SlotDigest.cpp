/*
 * Chains one hash through three byte vectors and keeps the result at a fixed place in a t record,
 * byte by byte, so the host's byte order does not matter.
 */
#include "save/SlotDigest.h"

namespace {

constexpr uint64_t kBasis = 0xcbf29ce484222325ull, kPrime = 0x100000001b3ull;

uint64_t Mix(uint64_t h, const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * kPrime;
    return h;
}

uint64_t MixFile(uint64_t h, const std::vector<uint8_t>& bytes) {
    const uint32_t n = static_cast<uint32_t>(bytes.size());
    // Hashing the length keeps file borders apart: {1,2},{3} and {1},{2,3} join to the same bytes
    // but differ here.
    const uint8_t len[4] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8),
                            static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 24)};
    return Mix(Mix(h, len, 4), bytes.data(), bytes.size());
}

}  // namespace

uint64_t SlotDigest::Of(const std::vector<uint8_t>& k, const std::vector<uint8_t>& b,
                        const std::vector<uint8_t>& c) {
    const uint64_t h = MixFile(MixFile(MixFile(kBasis, k), b), c);
    return h == 0 ? 1 : h;
}

uint64_t SlotDigest::Get(const uint8_t* t) {
    uint64_t v = 0;
    // Widened first, as an int cannot be shifted by 56.
    for (size_t i = 0; i < kSize; ++i) v |= static_cast<uint64_t>(t[kOffset + i]) << (8 * i);
    return v;
}

void SlotDigest::Put(uint8_t* t, uint64_t digest) {
    for (size_t i = 0; i < kSize; ++i) t[kOffset + i] = static_cast<uint8_t>(digest >> (8 * i));
}
