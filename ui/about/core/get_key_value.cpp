// GetKeyValue: one registry value read into a fixed buffer and turned into text.
#include "get_key_value.h"

#include <algorithm>
#include <array>

namespace {

// A 32-bit number stored little-endian; missing high bytes count as zero.
std::uint32_t littleEndianNumber(const unsigned char* bytes, std::size_t count) {
    std::uint32_t number = 0;
    const std::size_t used = std::min<std::size_t>(count, 4);
    for (std::size_t i = 0; i < used; ++i) {
        number |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    }
    return number;
}

}  // namespace

bool GetKeyValue(Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    const RegOpenResult opened = registry.openKeyForReading(KeyRoot, KeyName);
    if (opened.status != kErrorSuccess) {
        KeyVal.clear();
        return false;
    }

    std::array<unsigned char, kKeyValueBufferSize> buffer{};
    const RegQueryResult read =
        registry.queryValue(opened.key, SubKeyRef, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
    if (read.status != kErrorSuccess) {
        KeyVal.clear();
        registry.closeKey(opened.key);
        return false;
    }

    // Never trust the reported size beyond the buffer it was read into.
    std::size_t length = std::min<std::size_t>(read.stored, buffer.size());
    // Text values are stored with their terminating NUL.
    if (length > 0 && buffer[length - 1] == 0) {
        --length;
    }

    if (read.type == kRegSz) {
        KeyVal.assign(reinterpret_cast<const char*>(buffer.data()), length);
    } else if (read.type == kRegDword) {
        KeyVal = std::to_string(littleEndianNumber(buffer.data(), length));
    }

    registry.closeKey(opened.key);
    return true;
}
