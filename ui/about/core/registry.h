// The few registry operations the About box needs to find the System
// Information program, as a small interface: advapi32 on Windows, a registry
// that finds nothing elsewhere, and fakes in the tests.
#pragma once

#include <cstdint>
#include <string>

// Root keys, value types and status codes, with the numbers Windows gives them.
// Our own names, so this header needs no Windows header.
constexpr std::uint32_t kHkeyLocalMachine = 0x80000002;
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegDword = 4;
constexpr long kErrorSuccess = 0;
constexpr long kErrorFileNotFound = 2;
constexpr long kErrorMoreData = 234;

// An open key, as the registry hands it out.
using RegKeyHandle = std::uintptr_t;

struct RegOpenResult {
    long status = kErrorFileNotFound;
    RegKeyHandle key = 0;  // valid only when status is kErrorSuccess
};

struct RegQueryResult {
    long status = kErrorFileNotFound;
    std::uint32_t type = 0;
    // Bytes stored in the caller's buffer; when the buffer is too small
    // (kErrorMoreData) the size the value would need.
    std::uint32_t stored = 0;
};

class Registry {
  public:
    virtual ~Registry() = default;
    // Opens keyName below the predefined root key root for reading.
    virtual RegOpenResult openKeyForReading(std::uint32_t root, const std::string& keyName) = 0;
    // Copies the value valueName of an open key into buffer, at most size bytes.
    virtual RegQueryResult queryValue(RegKeyHandle key, const std::string& valueName, unsigned char* buffer,
                                      std::uint32_t size) = 0;
    // Closes a key that openKeyForReading opened.
    virtual void closeKey(RegKeyHandle key) = 0;
};

// The registry of the system the game runs on.
Registry& systemRegistry();
