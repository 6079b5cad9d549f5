// The codes of the main block's keys from what each key types without
// modifiers: the digit row by its digits; under a layout with Latin letters a
// letter or a mark by its label and every other key by its place, or by the
// place a moved symbol left free; under a layout without Latin letters every
// key by its place on a US keyboard. The widget tests check the same under the
// system's real layouts; here the layouts are written out as the symbols each
// key types.
#include "main_block_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A layout as the symbols its 48 keys type, in mainBlockPlace's order: the
// digit row from the key left of 1 (13 keys), the three letter rows (12, 11,
// then the key right of the home row, 1), the bottom row (10) and the key
// beside the left Shift. A space is a key that types nothing.
struct Layout {
    const char* name;
    std::u32string keys;
};

const Layout kUs{"us",
                 U"`1234567890-="
                 U"qwertyuiop[]"
                 U"asdfghjkl;'"
                 U"\\"
                 U"zxcvbnm,./"
                 U"<"};
const Layout kFrench{"fr",
                     U"²&é\"'(-è_çà)="
                     U"azertyuiopˆ$"
                     U"qsdfghjklmù"
                     U"*"
                     U"wxcvbn,;:!"
                     U"<"};
const Layout kGerman{"de",
                     U"ˆ1234567890ß´"
                     U"qwertzuiopü+"
                     U"asdfghjklöä"
                     U"#"
                     U"yxcvbnm,.-"
                     U"<"};
const Layout kRussian{"ru",
                      U"ё1234567890-="
                      U"йцукенгшщзхъ"
                      U"фывапролджэ"
                      U"\\"
                      U"ячсмитьбю."
                      U"/"};
// US typing capitals, and US with keys that type nothing.
const Layout kUsCapitals{"us capitals",
                         U"`1234567890-="
                         U"QWERTYUIOP[]"
                         U"ASDFGHJKL;'"
                         U"\\"
                         U"ZXCVBNM,./"
                         U"<"};
const Layout kUsGaps{"us with gaps",
                     U" 1234567890-="
                     U"qwertyuiop[]"
                     U" sdfghjkl;'"
                     U"\\"
                     U"zxcvbnm,. "
                     U" "};

// US with symbols moved about: the Q key types a and the A key nothing, the
// X key z and the Z key nothing, the key left of 1 a semicolon and the
// semicolon key an umlaut; and the same with capitals.
const Layout kMoved{"moved",
                    U";1234567890-="
                    U"awertyuiop[]"
                    U" sdfghjklö'"
                    U"\\"
                    U" zcvbnm,./"
                    U"<"};
const Layout kMovedCapitals{"moved capitals",
                            U";1234567890-="
                            U"AWERTYUIOP[]"
                            U" SDFGHJKLö'"
                            U"\\"
                            U" ZCVBNM,./"
                            U"<"};
// The digit row typing letters, as no real layout does.
const Layout kLettersOnDigits{"letters on the digits",
                              U"`qwertyuiop-="
                              U"qwertyuiop[]"
                              U"asdfghjkl;'"
                              U"\\"
                              U"zxcvbnm,./"
                              U"<"};
// Russian with one Latin letter: on the A key, on the Z key, or on a key that
// is no letter's place.
const Layout kRussianWithA{"ru with a",
                           U"ё1234567890-="
                           U"йцукенгшщзхъ"
                           U"aывапролджэ"
                           U"\\"
                           U"ячсмитьбю."
                           U"/"};
const Layout kRussianWithZ{"ru with z",
                           U"ё1234567890-="
                           U"йцукенгшщзхъ"
                           U"фывапролджэ"
                           U"\\"
                           U"zчсмитьбю."
                           U"/"};
const Layout kRussianWithX{"ru with x",
                           U"ё1234567890-="
                           U"йцукенгшщзхъ"
                           U"фывапролджэ"
                           U"x"
                           U"ячсмитьбю."
                           U"/"};

// The X keysym of a symbol: Latin-1 symbols are their own keysyms, the others
// the Unicode keysym.
std::uint32_t Keysym(char32_t symbol) {
    if (symbol == U' ') return 0;
    return symbol < 0x100 ? std::uint32_t(symbol) : 0x1000000 | std::uint32_t(symbol);
}

std::array<int, kMainBlockKeys> CodesOf(const Layout& layout) {
    std::array<std::uint32_t, kMainBlockKeys> keysyms{};
    EXPECT_EQ(layout.keys.size(), kMainBlockKeys) << layout.name;
    for (std::size_t n = 0; n < kMainBlockKeys && n < layout.keys.size(); ++n)
        keysyms[n] = Keysym(layout.keys[n]);
    return mainBlockCodes(keysyms);
}

int CodeAt(const Layout& layout, const std::string& place) {
    const std::array<int, kMainBlockKeys> codes = CodesOf(layout);
    for (std::size_t n = 0; n < kMainBlockKeys; ++n)
        if (mainBlockPlace(n) == place) return codes[n];
    ADD_FAILURE() << "no place " << place;
    return -1;
}

// The codes Windows gives the keys of a US keyboard, in mainBlockPlace's order.
// LSGT, which a US keyboard lacks, has the code Windows keeps for it.
// clang-format off
const int kUsCodes[kMainBlockKeys] = {
    192, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 189, 187,
    'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 219, 221,
    'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 186, 222,
    220,
    'Z', 'X', 'C', 'V', 'B', 'N', 'M', 188, 190, 191,
    226,
};
// clang-format on

TEST(MainBlockKeys, PlacesAreTheXkbNamesInOrder) {
    EXPECT_EQ(mainBlockPlace(0), "TLDE");
    EXPECT_EQ(mainBlockPlace(1), "AE01");
    EXPECT_EQ(mainBlockPlace(13), "AD01");
    EXPECT_EQ(mainBlockPlace(25), "AC01");
    EXPECT_EQ(mainBlockPlace(36), "BKSL");
    EXPECT_EQ(mainBlockPlace(37), "AB01");
    EXPECT_EQ(mainBlockPlace(47), "LSGT");
    EXPECT_EQ(mainBlockPlace(kMainBlockKeys), "");
    std::set<std::string_view> names;
    for (std::size_t n = 0; n < kMainBlockKeys; ++n) names.insert(mainBlockPlace(n));
    EXPECT_EQ(names.size(), kMainBlockKeys);
}

// On a US keyboard, on one that types capitals and whatever a key types on a
// layout without Latin letters, every key has its US code.
TEST(MainBlockKeys, UsKeyboardsAndLayoutsWithoutLatinLettersGiveTheUsCodes) {
    for (const Layout* layout : {&kUs, &kUsCapitals, &kRussian}) {
        const std::array<int, kMainBlockKeys> codes = CodesOf(*layout);
        for (std::size_t n = 0; n < kMainBlockKeys; ++n)
            EXPECT_EQ(codes[n], kUsCodes[n]) << layout->name << " " << mainBlockPlace(n);
    }
}

struct KeyCase {
    const Layout* layout;
    const char* place;
    int code;
    const char* why;
};

const KeyCase kKeyCases[] = {
    {&kFrench, "AE01", '1', "the digit row gives its digits, whatever it types"},
    {&kFrench, "AE10", '0', "the digit row gives its digits, whatever it types"},
    {&kGerman, "AE07", '7', "the digit row gives its digits"},
    {&kFrench, "AD01", 'A', "a Latin letter gives that letter"},
    {&kFrench, "AC01", 'Q', "a Latin letter gives that letter"},
    {&kFrench, "AC10", 'M', "a Latin letter gives that letter"},
    {&kGerman, "AB01", 'Y', "a Latin letter gives that letter"},
    {&kGerman, "AD06", 'Z', "a Latin letter gives that letter"},
    {&kFrench, "AB07", 188, "a mark gives its own code"},
    {&kFrench, "AB08", 186, "a mark gives its own code"},
    {&kFrench, "AE12", 187, "a mark gives its own code"},
    {&kGerman, "AB10", 189, "a mark gives its own code"},
    {&kFrench, "AB09", 190, "a symbol without a code gives its place's"},
    {&kFrench, "AC11", 222, "a symbol without a code gives its place's"},
    {&kFrench, "TLDE", 192, "a symbol without a code gives its place's"},
    {&kGerman, "LSGT", 226, "a symbol without a code gives its place's"},
    {&kGerman, "AE11", 191, "the minus place's code went to the minus key: the minus key's place's"},
    {&kGerman, "TLDE", 192, "a symbol without a code gives its place's"},
    {&kUsGaps, "AC01", 'A', "a key that types nothing gives its place's code"},
    {&kUsGaps, "TLDE", 192, "a key that types nothing gives its place's code"},
    {&kRussian, "AB10", 191, "without Latin letters a mark is a key like any other"},
    {&kRussian, "LSGT", 226, "without Latin letters a mark is a key like any other"},
    {&kRussian, "AD01", 'Q', "without Latin letters every key by its place"},
    {&kMoved, "AD01", 'A', "a Latin letter gives that letter wherever it is"},
    {&kMoved, "AC01", 'Q', "the A place's code went to the key typing a: that key's place's"},
    {&kMoved, "AB02", 'Z', "a Latin letter gives that letter wherever it is"},
    {&kMoved, "AB01", 'X', "the Z place's code went to the key typing z: that key's place's"},
    {&kMoved, "TLDE", 186, "a mark gives its own code, also on the key left of 1"},
    {&kMoved, "AC10", 192, "the semicolon's code went to the key left of 1: that key's place's"},
    {&kMovedCapitals, "AD01", 'A', "a capital gives its letter"},
    {&kMovedCapitals, "AC01", 'Q', "the A place's code went to the key typing A"},
    {&kMovedCapitals, "AB02", 'Z', "a capital gives its letter"},
    {&kMovedCapitals, "AB01", 'X', "the Z place's code went to the key typing Z"},
    {&kLettersOnDigits, "AE01", '1', "the digit row gives its digits, even typing letters"},
    {&kLettersOnDigits, "AE09", '9', "the digit row gives its digits, even typing letters"},
    {&kLettersOnDigits, "AE10", '0', "the digit row gives its digits, even typing letters"},
    {&kRussianWithA, "AB10", 190, "a Latin letter on the A key makes the layout Latin: the mark its code"},
    {&kRussianWithZ, "AB10", 190, "a Latin letter on the Z key makes the layout Latin: the mark its code"},
    {&kRussianWithX, "AB10", 191, "a Latin letter off the letter keys leaves the layout non-Latin"},
};

TEST(MainBlockKeys, EachKeyGivesTheCodeOfItsLayout) {
    for (const KeyCase& c : kKeyCases)
        EXPECT_EQ(CodeAt(*c.layout, c.place), c.code) << c.layout->name << " " << c.place << ": " << c.why;
}

// A code belongs to one key of a layout, and every key has one.
TEST(MainBlockKeys, NoTwoKeysOfALayoutShareACode) {
    for (const Layout* layout : {&kUs, &kFrench, &kGerman, &kRussian, &kUsCapitals, &kUsGaps, &kMoved,
                                 &kMovedCapitals, &kRussianWithA, &kRussianWithZ, &kRussianWithX}) {
        std::set<int> seen;
        const std::array<int, kMainBlockKeys> codes = CodesOf(*layout);
        for (std::size_t n = 0; n < kMainBlockKeys; ++n) {
            EXPECT_GT(codes[n], 0) << layout->name << " " << mainBlockPlace(n);
            EXPECT_TRUE(seen.insert(codes[n]).second)
                << layout->name << " " << mainBlockPlace(n) << " repeats " << codes[n];
        }
    }
}

}  // namespace
