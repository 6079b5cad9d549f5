// The Windows virtual-key codes of the punctuation keys of the main block,
// named after the marks a US keyboard prints on them (plain and shifted).
// Letters and digits need no names: their codes are their capital letters and
// digits. The key table, the Qt key translation and the main block's places
// all take these codes from here.
#pragma once

namespace MarkKey {

constexpr int Semicolon = 186;     // ; :
constexpr int Equals = 187;        // = +
constexpr int Comma = 188;         // , <
constexpr int Minus = 189;         // - _
constexpr int Period = 190;        // . >
constexpr int Slash = 191;         // / ?
constexpr int Grave = 192;         // ` ~
constexpr int LeftBracket = 219;   // [ {
constexpr int Backslash = 220;     // \ |
constexpr int RightBracket = 221;  // ] }
constexpr int Apostrophe = 222;    // ' "
// The extra key beside the left Shift of most non-US keyboards; a US keyboard has none.
constexpr int BesideLeftShift = 226;

}  // namespace MarkKey
