// The places of the main block on a US keyboard, the marks with codes of their
// own, and how a layout's symbols share the codes out.
#include "main_block_keys.h"

#include "mark_key_codes.h"

namespace {

struct Place {
    std::string_view name;
    int code;
};

// Every key of the main block by its XKB name, with the code a US keyboard gives there.
// LSGT, the extra key beside the left Shift of most non-US keyboards, has no US
// place: it gives the code Windows keeps for it.
// clang-format off
constexpr Place kPlaces[kMainBlockKeys] = {
    {"TLDE", MarkKey::Grave}, {"AE01", '1'}, {"AE02", '2'}, {"AE03", '3'}, {"AE04", '4'}, {"AE05", '5'},
    {"AE06", '6'}, {"AE07", '7'}, {"AE08", '8'}, {"AE09", '9'}, {"AE10", '0'},
    {"AE11", MarkKey::Minus}, {"AE12", MarkKey::Equals},

    {"AD01", 'Q'}, {"AD02", 'W'}, {"AD03", 'E'}, {"AD04", 'R'}, {"AD05", 'T'}, {"AD06", 'Y'}, {"AD07", 'U'},
    {"AD08", 'I'}, {"AD09", 'O'}, {"AD10", 'P'}, {"AD11", MarkKey::LeftBracket}, {"AD12", MarkKey::RightBracket},

    {"AC01", 'A'}, {"AC02", 'S'}, {"AC03", 'D'}, {"AC04", 'F'}, {"AC05", 'G'}, {"AC06", 'H'}, {"AC07", 'J'},
    {"AC08", 'K'}, {"AC09", 'L'}, {"AC10", MarkKey::Semicolon}, {"AC11", MarkKey::Apostrophe},
    {"BKSL", MarkKey::Backslash},

    {"AB01", 'Z'}, {"AB02", 'X'}, {"AB03", 'C'}, {"AB04", 'V'}, {"AB05", 'B'}, {"AB06", 'N'}, {"AB07", 'M'},
    {"AB08", MarkKey::Comma}, {"AB09", MarkKey::Period}, {"AB10", MarkKey::Slash},
    {"LSGT", MarkKey::BesideLeftShift},
};
// clang-format on

struct Mark {
    std::uint32_t keysym;  // the keysym of a printable ASCII character is the character
    int code;
};

constexpr Mark kMarks[] = {
    {'`', MarkKey::Grave},       {'-', MarkKey::Minus},        {'=', MarkKey::Equals},
    {'[', MarkKey::LeftBracket}, {']', MarkKey::RightBracket}, {'\\', MarkKey::Backslash},
    {';', MarkKey::Semicolon},   {'\'', MarkKey::Apostrophe},  {',', MarkKey::Comma},
    {'.', MarkKey::Period},      {'/', MarkKey::Slash},
};

bool isDigit(int code) {
    return code >= '0' && code <= '9';
}
bool isLetter(int code) {
    return code >= 'A' && code <= 'Z';
}

int latinLetter(std::uint32_t keysym) {
    if (keysym >= 'a' && keysym <= 'z') return int('A' + (keysym - 'a'));
    if (keysym >= 'A' && keysym <= 'Z') return int(keysym);
    return 0;
}

// The code a symbol has of its own: a Latin letter's or a mark's; 0 for any other.
int ownCode(std::uint32_t keysym) {
    if (const int letter = latinLetter(keysym)) return letter;
    for (const Mark& mark : kMarks)
        if (mark.keysym == keysym) return mark.code;
    return 0;
}

}  // namespace

std::string_view mainBlockPlace(std::size_t n) {
    return n < kMainBlockKeys ? kPlaces[n].name : std::string_view();
}

std::array<int, kMainBlockKeys> mainBlockCodes(const std::array<std::uint32_t, kMainBlockKeys>& baseKeysyms) {
    bool latin = false;
    for (std::size_t n = 0; n < kMainBlockKeys; ++n)
        if (isLetter(kPlaces[n].code) && latinLetter(baseKeysyms[n]) != 0) latin = true;

    // First the digits and the symbols that bring their own code.
    std::array<int, kMainBlockKeys> codes{};
    std::array<int, kMainBlockKeys> claims{};
    for (std::size_t n = 0; n < kMainBlockKeys; ++n) {
        if (isDigit(kPlaces[n].code) || !latin) {
            codes[n] = kPlaces[n].code;
        } else {
            claims[n] = ownCode(baseKeysyms[n]);
            codes[n] = claims[n];
        }
    }
    // Then every other key its place's code; if a symbol took it, the code of
    // the place that symbol's key has, and so on until a code no symbol took.
    for (std::size_t n = 0; n < kMainBlockKeys; ++n) {
        if (codes[n] != 0) continue;
        int code = kPlaces[n].code;
        for (std::size_t steps = 0; steps < kMainBlockKeys; ++steps) {
            std::size_t taker = kMainBlockKeys;
            for (std::size_t k = 0; k < kMainBlockKeys; ++k)
                if (claims[k] == code && k != n) taker = k;
            if (taker == kMainBlockKeys) break;
            code = kPlaces[taker].code;
        }
        codes[n] = code;
    }
    return codes;
}
