// The key table behind the eight steering lists: 95 entries in list order,
// every code a Windows virtual-key code, Alt listed twice.
#include "key_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Each test gets a newly built table, so the tests do not depend on each other's order.
class KeyTableTest : public ::testing::Test {
  protected:
    KeyTable table = buildKeyTable();
};

// The code must be above zero and the name not empty, so a position the builder skipped and left
// at zero or blank is caught.
TEST_F(KeyTableTest, EveryEntryHasACodeAndAName) {
    EXPECT_EQ(KeyCount, 95);
    for (int n = 0; n < KeyCount; ++n) {
        EXPECT_GT(table.KeyCodes[n], 0) << "position " << n;
        EXPECT_FALSE(table.KeyNames[n].empty()) << "position " << n;
    }
}

TEST_F(KeyTableTest, NamedEntries) {
    struct Case {
        int position;
        int code;
        const char* name;
    };
    // Written out by hand rather than computed. The positions left out, 21 to 28, 36 to 43, 50 to
    // 73, 84 to 91 and 93, lie within runs that GeneratedRangesFollowTheirRule covers, so the two
    // tests together check all 95 entries. Add a row or widen a run when the table grows.
    const Case cases[] = {
        {0, 8, "Back Space"},   {1, 9, "Tab"},           {2, 13, "Enter"},       {3, 16, "Shift"},
        {4, 17, "Ctrl"},        {5, 18, "Alt"},          {6, 19, "Pause Break"}, {7, 20, "Caps Lock"},
        {8, 18, "Alt"},         {9, 27, "Esc"},          {10, 38, "Up Arrow"},   {11, 40, "Down Arrow"},
        {12, 37, "Left Arrow"}, {13, 39, "Right Arrow"}, {14, 45, "Ins"},        {15, 46, "Del"},
        {16, 36, "Home"},       {17, 35, "End"},         {18, 33, "PgUp"},       {19, 34, "PgDown"},
        {20, 96, "Numpad 0"},   {29, 105, "Numpad 9"},   {30, 110, "Numpad ."},  {31, 106, "Numpad *"},
        {32, 111, "Numpad /"},  {33, 109, "Numpad -"},   {34, 107, "Numpad +"},  {35, 48, "0"},
        {44, 57, "9"},          {45, 192, "`"},          {46, 189, "-"},         {47, 187, "="},
        {48, 220, "\\"},        {49, 65, "A"},           {74, 90, "Z"},          {75, 219, "["},
        {76, 221, "]"},         {77, 186, ";"},          {78, 222, "'"},         {79, 188, ","},
        {80, 190, "."},         {81, 191, "/"},          {82, 32, "Space Bar"},  {83, 112, "F1"},
        {92, 121, "F10"},       {94, 123, "F12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.KeyCodes[c.position], c.code) << "position " << c.position;
        EXPECT_EQ(table.KeyNames[c.position], c.name) << "position " << c.position;
    }
}

TEST_F(KeyTableTest, GeneratedRangesFollowTheirRule) {
    // Two runs of ten digits: 7 is at position 27 with code 103 on the number pad, and at position
    // 42 with code 55 in the top row.
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(table.KeyCodes[20 + d], 96 + d);
        EXPECT_EQ(table.KeyNames[20 + d], "Numpad " + std::to_string(d));
        EXPECT_EQ(table.KeyCodes[35 + d], 48 + d);
        EXPECT_EQ(table.KeyNames[35 + d], std::to_string(d));
    }
    // A letter's key code equals its capital's character code, so the position is the code less
    // 16: A is 65 at position 49, Z is 90 at position 74.
    for (int code = 'A'; code <= 'Z'; ++code) {
        EXPECT_EQ(table.KeyCodes[code - 16], code);
        EXPECT_EQ(table.KeyNames[code - 16], std::string(1, static_cast<char>(code)));
    }
    // F1 has code 112 at position 83, and F12 has code 123 at position 94, the last of the table.
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(table.KeyCodes[82 + k], 111 + k);
        EXPECT_EQ(table.KeyNames[82 + k], "F" + std::to_string(k));
    }
}

TEST_F(KeyTableTest, OnlyAltIsListedTwice) {
    std::map<int, int> uses;
    // A code seen for the first time starts at zero in the map, so each count is the number of
    // entries with that code.
    for (std::int16_t code : table.KeyCodes) ++uses[code];
    // Only codes that occur are visited here; that Alt is present at both positions 5 and 8 is
    // checked by NamedEntries.
    for (const auto& [code, count] : uses) EXPECT_EQ(count, code == 18 ? 2 : 1) << "code " << code;
}

}  // namespace
