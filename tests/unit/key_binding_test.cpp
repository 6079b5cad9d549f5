// The key configuration dialog's logic: which list item shows each key, the
// conflict test over list positions, and what OK writes to the steering keys.
#include "key_binding.h"

#include <gtest/gtest.h>

namespace {

std::array<int, FunctionCount> Codes(const SteeringKeys& keys) {
    std::array<int, FunctionCount> codes{};
    for (int f = 0; f < FunctionCount; ++f) codes[f] = keys.*kSteeringFunctions[f].key;
    return codes;
}

class KeyBindingTest : public ::testing::Test {
  protected:
    KeyTable table = buildKeyTable();
    SteeringKeys keys = kDefaultSteeringKeys;
};

TEST_F(KeyBindingTest, DefaultsSelectArrowsAndWXAD) {
    EXPECT_EQ(preselect(table, keys), (KeyPositions{10, 11, 12, 13, 71, 72, 49, 52}));
}

TEST_F(KeyBindingTest, AltSelectsTheLaterOfItsTwoEntries) {
    keys.Key1_Left = 18;
    keys.Key2_Up = 18;
    const KeyPositions positions = preselect(table, keys);
    EXPECT_EQ(positions[2], 8);
    EXPECT_EQ(positions[4], 8);
}

// The first and the last entry are found like any other; a code in no entry leaves no selection.
TEST_F(KeyBindingTest, EachCodeSelectsItsEntryOrNone) {
    struct Case {
        std::int16_t code;
        int position;
    } cases[] = {{8, 0},
                 {123, 94},
                 {0, NoSelection},
                 {1, NoSelection},
                 {255, NoSelection},
                 {-1, NoSelection},
                 {32767, NoSelection}};
    for (const Case& c : cases) {
        keys.Key2_Right = c.code;
        EXPECT_EQ(preselect(table, keys)[7], c.position) << "code " << c.code;
    }
}

TEST_F(KeyBindingTest, EveryPairOfFunctionsIsTested) {
    const KeyPositions distinct{10, 11, 12, 13, 71, 72, 49, 52};
    EXPECT_FALSE(hasConflict(distinct));
    for (int i = 1; i < FunctionCount; ++i) {
        for (int j = 0; j < i; ++j) {
            KeyPositions choice = distinct;
            choice[i] = choice[j];
            EXPECT_TRUE(hasConflict(choice)) << "functions " << j + 1 << " and " << i + 1;
        }
    }
}

TEST_F(KeyBindingTest, ConflictWritesNothing) {
    const SteeringKeys before = keys;
    // Player 1 up and player 2 down on the same item.
    const KeyPositions choice{83, 11, 12, 13, 71, 83, 49, 52};
    EXPECT_FALSE(applyKeyChoice(table, choice, keys));
    EXPECT_EQ(Codes(keys), Codes(before));
}

TEST_F(KeyBindingTest, OkWithoutChangeKeepsEveryKey) {
    const SteeringKeys before = keys;
    EXPECT_TRUE(applyKeyChoice(table, preselect(table, keys), keys));
    EXPECT_EQ(Codes(keys), Codes(before));
}

TEST_F(KeyBindingTest, OkWritesEachFunctionFromItsEntry) {
    struct Case {
        KeyPositions positions;
        std::array<int, FunctionCount> codes;
    } cases[] = {
        {{83, 84, 85, 86, 87, 88, 89, 90}, {112, 113, 114, 115, 116, 117, 118, 119}},  // F1 to F8 in order
        {{0, 94, 1, 2, 3, 9, 10, 11}, {8, 123, 9, 13, 16, 27, 38, 40}},  // the first and the last entry too
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(applyKeyChoice(table, c.positions, keys));
        EXPECT_EQ(Codes(keys), c.codes);
    }
}

TEST_F(KeyBindingTest, BothAltEntriesPassAndGiveTheSameCode) {
    EXPECT_TRUE(applyKeyChoice(table, KeyPositions{5, 11, 12, 13, 71, 72, 49, 8}, keys));
    EXPECT_EQ(keys.Key1_Up, 18);
    EXPECT_EQ(keys.Key2_Right, 18);
    // Reopened, both lists show the second Alt, and OK now reports a conflict.
    const KeyPositions reopened = preselect(table, keys);
    EXPECT_EQ(reopened[0], 8);
    EXPECT_EQ(reopened[7], 8);
    EXPECT_TRUE(hasConflict(reopened));
}

TEST_F(KeyBindingTest, UnselectedListKeepsItsKeyAndNeverConflicts) {
    keys.Key1_Up = 0;
    keys.Key2_Up = 255;
    KeyPositions choice = preselect(table, keys);
    ASSERT_EQ(choice[0], NoSelection);
    ASSERT_EQ(choice[4], NoSelection);
    choice[1] = 83;  // F1 for player 1 down
    EXPECT_FALSE(hasConflict(choice));
    KeyPositions clash = choice;
    clash[7] = clash[6];  // after the unselected lists, two lists on one item
    EXPECT_TRUE(hasConflict(clash));
    EXPECT_TRUE(applyKeyChoice(table, choice, keys));
    EXPECT_EQ(Codes(keys), (std::array<int, FunctionCount>{0, 112, 37, 39, 255, 88, 65, 68}));
}

TEST_F(KeyBindingTest, PositionsOutsideTheTableCountAsNoSelection) {
    const SteeringKeys before = keys;
    for (int position : {-5, 95, 96, 100000}) {
        const KeyPositions choice{position, position, 12, 13, 71, 72, 49, 52};
        EXPECT_FALSE(hasConflict(choice)) << "position " << position;
        EXPECT_TRUE(applyKeyChoice(table, choice, keys)) << "position " << position;
        EXPECT_EQ(Codes(keys), Codes(before)) << "position " << position;
    }
}

}  // namespace
