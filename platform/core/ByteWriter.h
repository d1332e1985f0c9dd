#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Builds a little-endian byte string: fixed-size numbers, unsigned and signed varints
// (seven bits a byte), floats by their bits, strings with their length first.
class ByteWriter {
public:
    void U8(uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void U16(uint16_t value) { Fixed(value, 2); }
    void U32(uint32_t value) { Fixed(value, 4); }
    void U64(uint64_t value) { Fixed(value, 8); }
    void Varint(uint64_t value);
    void SignedVarint(int64_t value);
    void F32(float value);
    void String(std::string_view text);
    void Raw(std::string_view bytes) { _bytes.append(bytes); }

    const std::string& bytes() const { return _bytes; }
    std::string Take() { return std::move(_bytes); }

private:
    void Fixed(uint64_t value, int size);

    std::string _bytes;
};
