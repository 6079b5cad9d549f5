// The registry where there is none: every key is missing, so every lookup of
// the System Information program ends in the message that it is unavailable.
#include "ui/about/registry.h"

namespace {

class NoRegistry : public Registry {
  public:
    RegOpenResult OpenKeyForReading(std::uint32_t, const std::string&) override { return {}; }

    RegQueryResult QueryValue(RegKeyHandle, const std::string&, unsigned char*, std::uint32_t) override {
        return {};
    }

    void CloseKey(RegKeyHandle) override {}
};

}  // namespace

Registry& SystemRegistry() {
    static NoRegistry registry;
    return registry;
}
