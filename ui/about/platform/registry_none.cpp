// The registry where there is none: every key is missing, so every lookup of
// the System Information program ends in the message that it is unavailable.
#include "registry.h"

namespace {

class NoRegistry : public Registry {
  public:
    RegOpenResult openKeyForReading(std::uint32_t, const std::string&) override { return {}; }

    RegQueryResult queryValue(RegKeyHandle, const std::string&, unsigned char*, std::uint32_t) override {
        return {};
    }

    void closeKey(RegKeyHandle) override {}
};

}  // namespace

Registry& systemRegistry() {
    static NoRegistry registry;
    return registry;
}
