// The key table's data and the one function that builds it.
#include "key_table.h"

#include "mark_key_codes.h"

namespace {

struct FixedKey {
    int position;
    std::int16_t code;
    const char* name;
};

// clang-format off
// Alt appears twice, at 5 and 8, with the same code: the lists show it twice.
constexpr FixedKey FixedKeys[] = {
    {0, 8, "Back Space"},   {1, 9, "Tab"},           {2, 13, "Enter"},       {3, 16, "Shift"},
    {4, 17, "Ctrl"},        {5, 18, "Alt"},          {6, 19, "Pause Break"}, {7, 20, "Caps Lock"},
    {8, 18, "Alt"},         {9, 27, "Esc"},          {10, 38, "Up Arrow"},   {11, 40, "Down Arrow"},
    {12, 37, "Left Arrow"}, {13, 39, "Right Arrow"}, {14, 45, "Ins"},        {15, 46, "Del"},
    {16, 36, "Home"},       {17, 35, "End"},         {18, 33, "PgUp"},       {19, 34, "PgDown"},
    {30, 110, "Numpad ."},  {31, 106, "Numpad *"},   {32, 111, "Numpad /"},  {33, 109, "Numpad -"},
    {34, 107, "Numpad +"},
    {45, MarkKey::Grave, "`"},       {46, MarkKey::Minus, "-"},         {47, MarkKey::Equals, "="},
    {48, MarkKey::Backslash, "\\"},  {75, MarkKey::LeftBracket, "["},   {76, MarkKey::RightBracket, "]"},
    {77, MarkKey::Semicolon, ";"},   {78, MarkKey::Apostrophe, "'"},    {79, MarkKey::Comma, ","},
    {80, MarkKey::Period, "."},      {81, MarkKey::Slash, "/"},
    {82, 32, "Space Bar"},
};
// clang-format on

// A run of consecutive positions with consecutive codes. A letter is named by
// its own character; the other runs by a prefix and a counted number.
struct GeneratedRange {
    int firstPosition;
    int count;
    int firstCode;
    const char* prefix;
    int firstNumber;
    bool letter;
};

// clang-format off
constexpr GeneratedRange GeneratedRanges[] = {
    {20, 10, 96, "Numpad ", 0, false},  // numeric keypad digits
    {35, 10, 48, "", 0, false},         // digit keys
    {49, 26, 65, "", 0, true},          // A to Z
    {83, 12, 112, "F", 1, false},       // F1 to F12
};
// clang-format on

}  // namespace

KeyTable buildKeyTable() {
    KeyTable table;
    for (const FixedKey& key : FixedKeys) {
        table.KeyCodes[key.position] = key.code;
        table.KeyNames[key.position] = key.name;
    }
    for (const GeneratedRange& range : GeneratedRanges) {
        for (int i = 0; i < range.count; ++i) {
            const int position = range.firstPosition + i;
            const int code = range.firstCode + i;
            table.KeyCodes[position] = static_cast<std::int16_t>(code);
            table.KeyNames[position] = range.letter ? std::string(1, static_cast<char>(code))
                                                    : range.prefix + std::to_string(range.firstNumber + i);
        }
    }
    return table;
}
