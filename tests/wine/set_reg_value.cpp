// Writes one registry value below HKEY_LOCAL_MACHINE byte for byte, for the
// values `reg add` cannot make: a text of no bytes, a text without its NUL, a
// number of three bytes.
//   set_reg_value KEY NAME TYPE HEXBYTES     (HEXBYTES may be empty)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHex(const std::string& hex, std::vector<unsigned char>& bytes) {
    if (hex.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<unsigned char> bytes;
    char* end = nullptr;
    const unsigned long type = argc == 5 ? std::strtoul(argv[3], &end, 10) : 0;
    if (argc != 5 || end == argv[3] || *end != '\0' || !ParseHex(argv[4], bytes)) {
        std::fprintf(stderr, "usage: set_reg_value KEY NAME TYPE HEXBYTES\n");
        return 2;
    }
    const DWORD count = static_cast<DWORD>(bytes.size());
    // The system adds a NUL to a text whose count leaves it out when the byte
    // after the data is one; a byte that is not keeps the count exact.
    bytes.push_back(0xff);

    HKEY key = nullptr;
    LONG status =
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, argv[1], 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        status = RegSetValueExA(key, argv[2], 0, type, bytes.data(), count);
        RegCloseKey(key);
    }
    if (status != ERROR_SUCCESS) {
        std::fprintf(stderr, "set_reg_value: %s\\%s failed with %ld\n", argv[1], argv[2],
                     static_cast<long>(status));
        return 1;
    }
    return 0;
}
