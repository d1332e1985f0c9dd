/*
 * Appends values to one growing byte string, lowest byte or lowest seven bits first.
 */
#include "platform/core/ByteWriter.h"

#include <bit>

void ByteWriter::Fixed(uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
        U8(static_cast<uint8_t>(value >> (8 * i)));
}

void ByteWriter::Varint(uint64_t value) {
    while (value >= 0x80) {
        // The high bit says that more bytes follow: 300 goes out as 0xAC, 0x02.
        U8(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    U8(static_cast<uint8_t>(value));
}

// Zigzag: small magnitudes of either sign stay short.
void ByteWriter::SignedVarint(int64_t value) {
    // The right shift gives all ones for a negative value, so -2 becomes -4 ^ -1 = 3.
    Varint((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
}

void ByteWriter::F32(float value) {
    U32(std::bit_cast<uint32_t>(value));
}

void ByteWriter::String(std::string_view text) {
    Varint(text.size());
    Raw(text);
}
