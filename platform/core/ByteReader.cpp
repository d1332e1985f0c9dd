/*
 * Decodes numbers and strings from a borrowed byte view by moving one cursor forward. The other
 * reads come down to U8 or Raw, which check the bounds before they advance it.
 */
#include "platform/core/ByteReader.h"

#include <bit>

uint8_t ByteReader::U8() {
    if (_at >= _bytes.size())
        throw Exhausted();
    return static_cast<uint8_t>(_bytes[_at++]);
}

uint64_t ByteReader::Fixed(int size) {
    uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= static_cast<uint64_t>(U8()) << (8 * i);
    return value;
}

uint64_t ByteReader::Varint() {
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const uint8_t byte = U8();
        value |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
    throw Exhausted();
}

int64_t ByteReader::SignedVarint() {
    const uint64_t zigzag = Varint();
    // The low bit is the sign: 0 keeps the shifted value, 1 flips all its bits, so 3 becomes 1 ^
    // ~0 = -2.
    return static_cast<int64_t>((zigzag >> 1) ^ (~(zigzag & 1) + 1));
}

float ByteReader::F32() {
    return std::bit_cast<float>(U32());
}

std::string ByteReader::String() {
    const uint64_t size = Varint();
    return std::string(Raw(size));
}

std::string_view ByteReader::Raw(size_t size) {
    // Compared with what is left, since _at + size could wrap for a huge length.
    if (size > left())
        throw Exhausted();
    const std::string_view bytes = _bytes.substr(_at, size);
    _at += size;
    return bytes;
}
