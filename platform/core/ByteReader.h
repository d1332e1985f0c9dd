#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Reads what ByteWriter wrote. Reading past the end, or a varint longer than 64 bits,
// throws ByteReader::Exhausted; nothing is read outside the bytes given.
class ByteReader {
public:
    struct Exhausted : std::runtime_error {
        Exhausted() : std::runtime_error("the bytes end early") {}
    };

    explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}

    uint8_t U8();
    uint16_t U16() { return static_cast<uint16_t>(Fixed(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Fixed(4)); }
    uint64_t U64() { return Fixed(8); }
    uint64_t Varint();
    int64_t SignedVarint();
    float F32();
    std::string String();
    std::string_view Raw(size_t size);

    size_t left() const { return _bytes.size() - _at; }

private:
    uint64_t Fixed(int size);

    std::string_view _bytes;
    size_t _at = 0;
};
