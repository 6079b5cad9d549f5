// The registry on Windows: the 8-bit text forms of advapi32's calls, so key
// names, value names and text data pass through in the system's code page.
#include <windows.h>

#include "registry.h"

namespace {

// The predefined root keys are 32-bit numbers that Windows sign-extends into a
// handle; HKEY_LOCAL_MACHINE is defined the same way.
HKEY rootHandle(std::uint32_t root) {
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

class WinRegistry : public Registry {
  public:
    RegOpenResult openKeyForReading(std::uint32_t root, const std::string& keyName) override {
        HKEY key = nullptr;
        RegOpenResult result;
        result.status = RegOpenKeyExA(rootHandle(root), keyName.c_str(), 0, KEY_READ, &key);
        if (result.status == ERROR_SUCCESS) {
            result.key = reinterpret_cast<RegKeyHandle>(key);
        }
        return result;
    }

    RegQueryResult queryValue(RegKeyHandle key, const std::string& valueName, unsigned char* buffer,
                              std::uint32_t size) override {
        DWORD type = 0;
        DWORD stored = size;
        RegQueryResult result;
        result.status =
            RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.c_str(), nullptr, &type, buffer, &stored);
        result.type = type;
        result.stored = stored;
        return result;
    }

    void closeKey(RegKeyHandle key) override { RegCloseKey(reinterpret_cast<HKEY>(key)); }
};

}  // namespace

Registry& systemRegistry() {
    static WinRegistry registry;
    return registry;
}
