// Steering: the key table, the refused reversal, one accepted turn per snake
// step, and the first matching key variable deciding.
#include <gtest/gtest.h>

#include "fake_window.h"
#include "game.h"

namespace {

// Feeds key codes straight to PlayScreen_KeyDown on a loaded game and reads the outcome from a
// player's DX/DY pair and from the WaitKey1 and WaitKey2 latches. Heading sets a direction without
// touching a latch, and Step reads it back. The tests run no snake step, so the latch of an
// accepted key stays set until the test clears it; a test that needs a free turn after one must do
// so itself.
class SteeringTest : public ::testing::Test {
  protected:
    SteeringTest() { game.load(8000, 6000); }
    void Heading(int p, int dx, int dy) {
        game.engine.player(p).DX = static_cast<std::int16_t>(dx);
        game.engine.player(p).DY = static_cast<std::int16_t>(dy);
    }
    std::pair<int, int> Step(int p) const { return {game.engine.player(p).DX, game.engine.player(p).DY}; }
    // Declared before game, which is built from it: members are constructed in declaration order
    // and destroyed in reverse, so the window outlives the game.
    FakeWindow window;
    Game game{window};
};

TEST_F(SteeringTest, EveryKeyTurnsItsPlayerOrIsRefused) {
    // y grows downwards, so up is {0, -1}. A refused row has the same from and to and leaves the
    // latch clear.
    struct Case {
        int code, player;
        std::pair<int, int> from, to;
        bool accepted;
    } cases[] = {
        {38, 1, {1, 0}, {0, -1}, true},   {38, 1, {0, 1}, {0, 1}, false},   {40, 1, {-1, 0}, {0, 1}, true},
        {40, 1, {0, -1}, {0, -1}, false}, {37, 1, {0, 1}, {-1, 0}, true},   {37, 1, {1, 0}, {1, 0}, false},
        {39, 1, {0, -1}, {1, 0}, true},   {39, 1, {-1, 0}, {-1, 0}, false}, {87, 2, {1, 0}, {0, -1}, true},
        {87, 2, {0, 1}, {0, 1}, false},   {88, 2, {-1, 0}, {0, 1}, true},   {88, 2, {0, -1}, {0, -1}, false},
        {65, 2, {0, 1}, {-1, 0}, true},   {65, 2, {1, 0}, {1, 0}, false},   {68, 2, {0, -1}, {1, 0}, true},
        {68, 2, {-1, 0}, {-1, 0}, false}, {38, 1, {0, -1}, {0, -1}, true},  // same direction: latch only
        {38, 1, {0, 0}, {0, -1}, true},                                     // a snake not yet moving
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.code) + " from " + std::to_string(c.from.first) + "," +
                     std::to_string(c.from.second));
        // An accepted row leaves its latch set, and the next row for that player would then be
        // ignored.
        game.WaitKey1 = game.WaitKey2 = FlagFalse;
        Heading(1, 1, 0);
        Heading(2, 1, 0);
        Heading(c.player, c.from.first, c.from.second);
        // 3 - player is the other player: 3 - 1 = 2 and 3 - 2 = 1.
        const auto other = Step(3 - c.player);
        game.PlayScreen_KeyDown(c.code);
        EXPECT_EQ(Step(c.player), c.to);
        EXPECT_EQ(Step(3 - c.player), other);
        // In the row that presses up while already heading up, the direction is the same whether
        // the key was taken or not; the latch alone tells the two apart.
        const std::int16_t latch = c.player == 1 ? game.WaitKey1 : game.WaitKey2;
        EXPECT_EQ(latch, c.accepted ? FlagTrue : FlagFalse);
        EXPECT_EQ(c.player == 1 ? game.WaitKey2 : game.WaitKey1, FlagFalse);
    }
}

// Left and right are both legal turns from up, so only the latch can keep the step at (0, -1).
TEST_F(SteeringTest, OnlyOneAcceptedTurnPerSnakeStep) {
    Heading(1, 1, 0);
    game.PlayScreen_KeyDown(38);  // up
    game.PlayScreen_KeyDown(37);  // left: ignored, the latch is set
    game.PlayScreen_KeyDown(39);
    EXPECT_EQ(Step(1), std::make_pair(0, -1));
    // Player 2 has a latch of its own.
    Heading(2, 1, 0);
    game.PlayScreen_KeyDown(88);
    EXPECT_EQ(Step(2), std::make_pair(0, 1));
}

TEST_F(SteeringTest, ARefusedReversalLeavesTheTurnFree) {
    Heading(1, 1, 0);
    game.PlayScreen_KeyDown(37);
    EXPECT_EQ(game.WaitKey1, FlagFalse);
    game.PlayScreen_KeyDown(40);
    EXPECT_EQ(Step(1), std::make_pair(0, 1));
}

// With 38 in Key1_Up and in Key2_Left, player 1's up decides: also when its latch
// is set or the turn is refused, Key2_Left never acts.
TEST_F(SteeringTest, TheFirstMatchingKeyVariableDecides) {
    struct Case {
        const char* what;
        std::pair<int, int> from;
        bool latched;
        std::pair<int, int> to;
    } cases[] = {
        {"accepted", {1, 0}, false, {0, -1}},
        {"its latch is set", {1, 0}, true, {1, 0}},
        {"refused as a reversal", {0, 1}, false, {0, 1}},
    };
    game.keys.Key2_Left = game.keys.Key1_Up;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Heading(1, c.from.first, c.from.second);
        // Heading down, player 2 could legally turn left, so an unchanged step shows that
        // Key2_Left did not act.
        Heading(2, 0, 1);
        game.WaitKey1 = c.latched ? FlagTrue : FlagFalse;
        game.WaitKey2 = FlagFalse;
        game.PlayScreen_KeyDown(38);
        EXPECT_EQ(Step(1), c.to);
        EXPECT_EQ(Step(2), std::make_pair(0, 1));
        EXPECT_EQ(game.WaitKey2, FlagFalse);
    }
}

TEST_F(SteeringTest, KeysActInEveryStateAndOtherCodesDoNothing) {
    // Before any game, on the records as they are.
    game.PlayScreen_KeyDown(68);
    EXPECT_EQ(Step(2), std::make_pair(1, 0));
    // Key 68 has just set player 2's latch; left set, it would hide a code that wrongly steers.
    game.WaitKey1 = game.WaitKey2 = FlagFalse;
    Heading(1, -1, 0);
    Heading(2, 1, 0);
    for (int code = 0; code <= 65535; ++code) {
        if (code == 37 || code == 38 || code == 39 || code == 40 || code == 65 || code == 68 || code == 87 ||
            code == 88)
            continue;
        game.PlayScreen_KeyDown(code);
    }
    // A negative code lies outside the loop's range and must match no key variable either.
    game.PlayScreen_KeyDown(-1);
    EXPECT_EQ(Step(1), std::make_pair(-1, 0));
    EXPECT_EQ(Step(2), std::make_pair(1, 0));
    EXPECT_EQ(game.WaitKey1, FlagFalse);
    EXPECT_EQ(game.WaitKey2, FlagFalse);
}

}  // namespace
