#pragma once
#include <cstdint>
#include <string_view>

// Checksums of bytes. Crc32 (zlib's) catches damage: every change of one byte, and every
// burst up to 32 bits. Fnv1a64 tells contents apart: 64 bits, carried on over pieces.
class Checksum {
public:
    static uint32_t Crc32(std::string_view bytes);

    static constexpr uint64_t Fnv1a64Start = 0xcbf29ce484222325ull;
    static uint64_t Fnv1a64(std::string_view bytes, uint64_t hash = Fnv1a64Start);
};
