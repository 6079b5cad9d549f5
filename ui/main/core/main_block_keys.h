// The virtual-key codes of the keyboard's main block (the letters, the digit
// row and the punctuation keys around them) under one layout, as Windows gives
// them. A key is named by its place on the keyboard (the XKB key name: "AC01"
// is where a US keyboard has A) and read by the symbol it types without any
// modifier, so Shift and Caps Lock never change a code:
//  - the digit row gives its digits, whatever it types;
//  - on a layout whose letter keys type Latin letters, a key that types a
//    letter gives that letter, a key that types one of the marks with a code of
//    their own (` - = [ ] \ ; ' , . /) gives that mark's code, and every other
//    key the code of its place on a US keyboard, or, where a moved symbol took
//    that code, the code of the place the symbol came from, so no two keys share one;
//  - on a layout whose letter keys type no Latin letter (Cyrillic, Greek, ...)
//    every key gives the code of its place on a US keyboard.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr std::size_t kMainBlockKeys = 48;

// The XKB name of the n-th key of the main block.
std::string_view mainBlockPlace(std::size_t n);

// The code of every key of the main block, from the X keysym each types
// without modifiers (0 if it types nothing), both in the order of mainBlockPlace.
std::array<int, kMainBlockKeys> mainBlockCodes(const std::array<std::uint32_t, kMainBlockKeys>& baseKeysyms);
