// Reads one registry value as text, the way the About box looks up the System
// Information program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "registry.h"

// The largest value GetKeyValue reads; a longer one counts as missing.
constexpr std::size_t kKeyValueBufferSize = 1024;

// Reads the value SubKeyRef of the key KeyName below the root KeyRoot into
// KeyVal: text as it is stored, a 32-bit number as decimal text; a value of any
// other type leaves KeyVal as it was. Returns true when the key was opened and
// the value read. On failure KeyVal is emptied and false returned; nothing is shown.
bool GetKeyValue(Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);
