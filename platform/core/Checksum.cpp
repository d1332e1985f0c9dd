/*
 * Runs bytes through zlib's CRC-32 or a 64-bit FNV-1a hash, each updating a running value.
 */
#include "platform/core/Checksum.h"

#include <algorithm>

#include <zlib.h>

uint32_t Checksum::Crc32(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes a length of at most a uInt at a time.
    constexpr size_t kChunk = 1u << 30;
    for (size_t at = 0; at < bytes.size(); at += kChunk) {
        const size_t length = std::min(kChunk, bytes.size() - at);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(length));
    }
    return static_cast<uint32_t>(crc);
}

uint64_t Checksum::Fnv1a64(std::string_view bytes, uint64_t hash) {
    for (const char c : bytes) {
        // Through unsigned char, as a negative char would sign-extend and change the upper 56 bits
        // too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}
