// The game's state table: every transition, each checked on all five columns
// of the target state; and how many snakes a game lasts.
#include <gtest/gtest.h>

#include "fake_window.h"
#include "game.h"
#include "game_state.h"
#include "message_texts.h"
#include "scripted_environment.h"

namespace {

// NameOf uses these values as indexes into its list of names, so a new event needs its name at the
// same position there.
enum class Event {
    F2,
    ShiftF2,
    F3,
    F8,
    NinthItemEaten,
    CrashWithLivesLeft,
    CrashOnLastLife,
    // The main window out of sight, each way the desktop has of hiding it.
    Minimise,
    Unexposed,
    OtherWorkspace,
    Shaded,
    ShowDesktop,
    WindowManagerHidden,
    // Still in sight: covered by another window or without the focus, or back in sight.
    inSight,
    // F3 while the window is rolled up (a window manager can leave it the keyboard), and once it is back.
    F3OutOfSight,
    F3BackInSight,
};

// What the window's sight is after each sight event.
WindowSight SightAfter(Event e) {
    // Starts from a default sight, which stands for a window in sight, and changes just the fields
    // of the given event. Events that hide nothing take the default branch and return it
    // unchanged.
    WindowSight sight;
    switch (e) {
        case Event::Minimise:
            sight.minimised = true;
            sight.exposed = false;
            break;
        case Event::Unexposed:
            sight.exposed = false;
            break;
        case Event::OtherWorkspace:
            sight.otherWorkspace = true;
            break;
        case Event::Shaded:
            sight.shaded = true;
            break;
        case Event::ShowDesktop:
            sight.desktopShown = true;
            break;
        case Event::WindowManagerHidden:
            sight.hidden = true;
            break;
        default:
            break;
    }
    return sight;
}

using Pair = std::pair<int, int>;
Pair StepOf(const Player& p) {
    return {p.DX, p.DY};
}

const char* NameOf(Event e) {
    static const char* names[] = {"F2",
                                  "Shift+F2",
                                  "F3",
                                  "F8",
                                  "ninth item eaten",
                                  "crash",
                                  "crash on last life",
                                  "minimise",
                                  "unexposed",
                                  "another workspace",
                                  "rolled up",
                                  "show desktop",
                                  "hidden by the window manager",
                                  "in sight",
                                  "F3 out of sight",
                                  "F3 back in sight"};
    return names[static_cast<int>(e)];
}

// GoogleTest builds a new fixture for each test, so nothing carries over between tests. Within one
// test the window, game and environment are shared, and loops over several cases must restore what
// an earlier case left behind.
class GameFlowTest : public ::testing::Test {
  protected:
    GameFlowTest() {
        game.load(8000, 6000);
        // The level a new game begins with. The expected level messages 3 and 4, the start cells
        // and the bonus of 300 in the tests below follow from it.
        game.engine.InitialLevel = 3;
    }

    // Steers player 1 into the wall: food far away, ticks until the level restarts.
    void Crash() {
        // A fatal assertion in a helper leaves just the helper, not the test, so callers check the
        // state again where it matters.
        ASSERT_EQ(StateOf(window), GameState::Running);
        // No key is pressed: the snake runs straight on until the crash takes the game out of
        // Running, to the level message or to game over. The bound of 200 ticks ends the loop if
        // no crash comes.
        for (int i = 0; i < 200 && StateOf(window) == GameState::Running; ++i) {
            // Whenever the board has no food, the next one is put near the far corner, so that the
            // snake does not eat on its way and change the score or the food count.
            if (!game.engine.FoodOnBoard) environment.QueueCell(78, 58);
            game.Timer1_Timer(environment);
        }
    }

    // Goes through the same handlers the menu keys use. A new game can begin from any state, so
    // the other targets need no particular starting point, but Start does nothing and is right
    // only for a window that already shows it.
    void Reach(GameState state) {
        switch (state) {
            case GameState::Start:
                return;
            case GameState::LevelMessage:
                return game.P1_Game_Click();
            case GameState::Running:
                game.P1_Game_Click();
                return game.Pause_Game_Click();
            case GameState::Paused:
                // F3 is a toggle, so the game must be running first; the second click then pauses
                // it.
                Reach(GameState::Running);
                return game.Pause_Game_Click();
            case GameState::GameOver:
                Reach(GameState::Running);
                // With no lives in reserve a single crash ends the game.
                game.engine.player(1).Lives = 0;
                Crash();
                return;
            case GameState::Invalid:
                break;
        }
        FAIL() << "no way to reach that state";
    }

    void Apply(Event e) {
        switch (e) {
            case Event::F2:
                return game.P1_Game_Click();
            case Event::ShiftF2:
                return game.P2_Game_Click();
            case Event::F3:
                return game.Pause_Game_Click();
            case Event::F8:
                return game.WireFrame_Click();
            case Event::NinthItemEaten:
                // FoodCount counts the items placed, so 9 with none on the board means that the
                // ninth has been eaten. The level advances in the next tick, not when these fields
                // are set.
                game.engine.FoodCount = 9;
                game.engine.FoodOnBoard = FlagFalse;
                return game.Timer1_Timer(environment);
            case Event::CrashWithLivesLeft:
            case Event::CrashOnLastLife:
                // 0 means that the snake now playing is the last one; with 2 the crash costs a
                // life and the level starts again.
                game.engine.player(1).Lives = e == Event::CrashOnLastLife ? 0 : 2;
                return Crash();
            case Event::Minimise:
            case Event::Unexposed:
            case Event::OtherWorkspace:
            case Event::Shaded:
            case Event::ShowDesktop:
            case Event::WindowManagerHidden:
            case Event::inSight:
                return game.Form_SightChange(SightAfter(e));
            case Event::F3OutOfSight:
            case Event::F3BackInSight:
                // Rolling the window up pauses a running game before F3 arrives. Out of sight, F3
                // then leaves it paused. When sight returns first, the game is still paused, and
                // F3 takes it from Paused to Running.
                game.Form_SightChange(SightAfter(Event::Shaded));
                if (e == Event::F3BackInSight) game.Form_SightChange(SightAfter(Event::inSight));
                return game.Pause_Game_Click();
        }
    }

    // Declared before game, which is constructed from it: members are initialised in the order of
    // their declaration.
    FakeWindow window;
    Game game{window};
    ScriptedEnvironment environment;
};

TEST_F(GameFlowTest, EveryTransitionOfTheStateTable) {
    struct Row {
        GameState from;
        Event event;
        GameState to;
        int level;  // the level message's level, 0 when none is shown
    } rows[] = {
        {GameState::Start, Event::F2, GameState::LevelMessage, 3},
        {GameState::LevelMessage, Event::F2, GameState::LevelMessage, 3},
        {GameState::Running, Event::F2, GameState::LevelMessage, 3},
        {GameState::Paused, Event::F2, GameState::LevelMessage, 3},
        {GameState::GameOver, Event::F2, GameState::LevelMessage, 3},
        {GameState::Start, Event::ShiftF2, GameState::LevelMessage, 3},
        {GameState::LevelMessage, Event::ShiftF2, GameState::LevelMessage, 3},
        {GameState::Running, Event::ShiftF2, GameState::LevelMessage, 3},
        {GameState::Paused, Event::ShiftF2, GameState::LevelMessage, 3},
        {GameState::GameOver, Event::ShiftF2, GameState::LevelMessage, 3},
        {GameState::LevelMessage, Event::F3, GameState::Running, 0},
        {GameState::Running, Event::F3, GameState::Paused, 0},
        {GameState::Paused, Event::F3, GameState::Running, 0},
        {GameState::Start, Event::F3, GameState::Start, 0},
        {GameState::GameOver, Event::F3, GameState::GameOver, 0},
        {GameState::Running, Event::NinthItemEaten, GameState::LevelMessage, 4},
        {GameState::Running, Event::CrashWithLivesLeft, GameState::LevelMessage, 3},
        {GameState::Running, Event::CrashOnLastLife, GameState::GameOver, 0},
        {GameState::Start, Event::F8, GameState::Start, 0},
        {GameState::LevelMessage, Event::F8, GameState::LevelMessage, 3},
        {GameState::Running, Event::F8, GameState::Running, 0},
        {GameState::Paused, Event::F8, GameState::Paused, 0},
        {GameState::GameOver, Event::F8, GameState::GameOver, 0},
        // A game out of sight cannot be played: only a running game changes, pausing as F3 would.
        {GameState::Start, Event::Minimise, GameState::Start, 0},
        {GameState::LevelMessage, Event::Minimise, GameState::LevelMessage, 3},
        {GameState::Running, Event::Minimise, GameState::Paused, 0},
        {GameState::Paused, Event::Minimise, GameState::Paused, 0},
        {GameState::GameOver, Event::Minimise, GameState::GameOver, 0},
        {GameState::Running, Event::Unexposed, GameState::Paused, 0},
        {GameState::Running, Event::OtherWorkspace, GameState::Paused, 0},
        {GameState::Running, Event::Shaded, GameState::Paused, 0},
        {GameState::Running, Event::ShowDesktop, GameState::Paused, 0},
        {GameState::Running, Event::WindowManagerHidden, GameState::Paused, 0},
        {GameState::LevelMessage, Event::OtherWorkspace, GameState::LevelMessage, 3},
        {GameState::Paused, Event::Shaded, GameState::Paused, 0},
        {GameState::GameOver, Event::ShowDesktop, GameState::GameOver, 0},
        // Covered or unfocused, the window is still in sight and the game runs on;
        // coming back into sight resumes nothing.
        {GameState::Start, Event::inSight, GameState::Start, 0},
        {GameState::LevelMessage, Event::inSight, GameState::LevelMessage, 3},
        {GameState::Running, Event::inSight, GameState::Running, 0},
        {GameState::Paused, Event::inSight, GameState::Paused, 0},
        {GameState::GameOver, Event::inSight, GameState::GameOver, 0},
        // Out of sight F3 resumes nothing, whatever waits; back in sight it goes on.
        {GameState::Running, Event::F3OutOfSight, GameState::Paused, 0},
        {GameState::Paused, Event::F3OutOfSight, GameState::Paused, 0},
        {GameState::LevelMessage, Event::F3OutOfSight, GameState::LevelMessage, 3},
        {GameState::GameOver, Event::F3OutOfSight, GameState::GameOver, 0},
        {GameState::Running, Event::F3BackInSight, GameState::Running, 0},
        {GameState::LevelMessage, Event::F3BackInSight, GameState::Running, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(NameOf(row.from) + " --" + NameOf(row.event) + "--> " + NameOf(row.to));
        // Rows share one game, so what the last row left is undone first. Fresh controls put the
        // window back in Start, which Reach relies on, and the engine's level and player count go
        // back to 0.
        FakeWindow fresh;
        window = fresh;
        game.engine.CurrentLevel = 0;
        game.engine.PlayerCount = 0;
        // An earlier row may have left the window out of sight, where F3 resumes nothing and Reach
        // could not get to Running. It comes after the controls are reset, so it meets a window in
        // Start.
        game.Form_SightChange(SightAfter(Event::inSight));
        Reach(row.from);
        // Without the right starting state the row would prove nothing; this also stops the test
        // when Reach itself has failed.
        ASSERT_EQ(StateOf(window), row.from);
        // Read after Reach and before the event, so that a difference can come from the event
        // alone.
        const bool wireFrameBefore = window.wireFrameChecked;
        Apply(row.event);
        EXPECT_EQ(StateOf(window), row.to) << "reached " << NameOf(StateOf(window));
        if (row.level != 0) {
            EXPECT_EQ(window.pauseCaption, LevelTitle(row.level));
        }
        // A running game has its timer set to the engine's speed, so this also catches a game that
        // looks resumed but does not tick.
        if (row.to == GameState::Running) {
            EXPECT_EQ(window.interval, game.engine.TickInterval);
        }
        if (row.to == GameState::Paused) {
            EXPECT_EQ(window.pauseCaption, kPausedMessage.title);
        }
        // F8 toggles the check mark only outside a game.
        const bool outside = row.from == GameState::Start || row.from == GameState::GameOver;
        // From Start an unchecked mark becomes checked; from Running, Paused or the level message
        // it stays as it was.
        if (row.event == Event::F8) {
            EXPECT_EQ(window.wireFrameChecked, outside ? !wireFrameBefore : wireFrameBefore);
        }
    }
}

TEST_F(GameFlowTest, PauseAndResumeShowAndHideThePauseMessage) {
    Reach(GameState::Running);
    // Changed while the timer runs at the old speed. Pausing sets the interval to 0, and the
    // resume below reads TickInterval afresh and sets 41.
    game.engine.TickInterval = 41;  // a new speed waits for the next resume
    game.Pause_Game_Click();
    EXPECT_EQ(window.pauseCaption, kPausedMessage.title);
    EXPECT_EQ(window.pressF3, kPausedMessage.firstLine);
    EXPECT_EQ(window.pressF2, kPausedMessage.secondLine);
    EXPECT_EQ(window.interval, 0);
    game.Pause_Game_Click();
    EXPECT_FALSE(window.pauseScreenVisible);
    EXPECT_EQ(window.interval, 41);
}

// A key pressed while the game waits turns the snake at once, and its latch holds
// until the first snake step after resuming: the player's next turn waits for it.
TEST_F(GameFlowTest, AKeyWhileWaitingTurnsTheSnakeAndItsLatchHoldsUntilTheFirstStep) {
    // The second round begins with the first round's game still running; Reach starts a new one
    // before pausing it.
    for (GameState waiting : {GameState::LevelMessage, GameState::Paused}) {
        SCOPED_TRACE(NameOf(waiting));
        Reach(waiting);
        // The last key press of the first round leaves the latch set, and the second round's Right
        // would be ignored if it stayed.
        game.WaitKey1 = FlagFalse;  // a latch set in an earlier game lasts until a snake step
        const Player& one = game.engine.player(1);
        const int x = one.X, y = one.Y;  // level 3: (25, 30), heading up
        game.PlayScreen_KeyDown(game.keys.Key1_Right);
        // Dropped by the latch that Right has just set: the heading stays (1, 0), where an
        // accepted Up would make it (0, -1).
        game.PlayScreen_KeyDown(game.keys.Key1_Up);
        EXPECT_EQ(StepOf(one), Pair(1, 0));
        EXPECT_EQ(StateOf(window), waiting);
        game.Pause_Game_Click();
        ASSERT_EQ(StateOf(window), GameState::Running);
        game.PlayScreen_KeyDown(game.keys.Key1_Up);
        EXPECT_EQ(one.DY, 0) << "the latch holds through the resume";
        // If the tick places food, it lands far from the snake and does not disturb the step.
        environment.QueueCell(78, 58);
        game.Timer1_Timer(environment);
        // The step follows the turn made while waiting, from (25, 30) to (26, 30), and releases
        // the latch. That is why the Up that follows is accepted.
        EXPECT_EQ(Pair(one.X, one.Y), Pair(x + 1, y));
        game.PlayScreen_KeyDown(game.keys.Key1_Up);
        EXPECT_EQ(StepOf(one), Pair(0, -1));
    }
}

TEST_F(GameFlowTest, ANewGameStartsScoresLivesAndFoodCountAgain) {
    Reach(GameState::Running);
    // These ticks place the first item, which brings FoodCount to 1 and gives the new game
    // something to reset.
    for (int i = 0; i < 3; ++i) game.Timer1_Timer(environment);
    ASSERT_EQ(game.engine.FoodCount, 1);
    game.engine.player(1).Score = 240;
    game.engine.player(1).Lives = 2;
    // Player 2 is not in this game, but the two-player game started next must clear a score left
    // there too.
    game.engine.player(2).Score = 60;
    game.P2_Game_Click();
    EXPECT_EQ(game.engine.FoodCount, 0);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(game.engine.player(p).Score, 0) << "player " << p;
        EXPECT_EQ(game.engine.player(p).Lives, game.engine.StartLives) << "player " << p;
    }
    game.Pause_Game_Click();
    environment.QueueCell(70, 50);
    game.Timer1_Timer(environment);
    // The numbering follows FoodCount, so the first item of the new game reads 1 again rather than
    // going on to 2.
    EXPECT_EQ(window.numberCaption, "1");
}

// A player who starts with StartLives lives plays StartLives + 1 snakes.
TEST_F(GameFlowTest, AGameEndsAfterStartLivesPlusOneLostSnakes) {
    for (int players : {1, 2}) {
        for (int startLives : {1, 5}) {
            SCOPED_TRACE(std::to_string(players) + " players, " + std::to_string(startLives) + " lives");
            // Must be set before the new game starts, since that is when the lives are handed out.
            game.engine.StartLives = static_cast<std::int16_t>(startLives);
            players == 1 ? game.P1_Game_Click() : game.P2_Game_Click();
            int lost = 0;
            // With 1 life the panel reads " 1 Lives", then " 0 Lives", and the second crash ends
            // the game: lost is 2 and Lives is -1. With 5 it takes six crashes. The bound of 20
            // ends the loop if the game does not.
            while (StateOf(window) == GameState::LevelMessage && lost < 20) {
                EXPECT_EQ(window.panels[1], " " + std::to_string(startLives - lost) + " Lives");
                game.Pause_Game_Click();
                Crash();
                ++lost;
            }
            EXPECT_EQ(lost, startLives + 1);
            EXPECT_EQ(StateOf(window), GameState::GameOver);
            EXPECT_EQ(game.engine.player(1).Lives, -1);
            EXPECT_EQ(window.panels[1], "");
            if (players == 2) {
                // Only player 1 crashes here, so player 2's count still stands in its panel after
                // the game is over, while player 1's panel is blank.
                EXPECT_EQ(window.panels[2], " " + std::to_string(startLives) + " Lives");
            }
        }
    }
}

TEST_F(GameFlowTest, ACrashRebuildsTheLevelAndKeepsScores) {
    game.P2_Game_Click();
    game.Pause_Game_Click();
    game.engine.player(1).Score = 120;
    game.engine.player(2).Score = 60;
    Crash();
    EXPECT_EQ(StateOf(window), GameState::LevelMessage);
    EXPECT_EQ(game.engine.player(1).Score, 120);
    EXPECT_EQ(game.engine.player(2).Score, 60);
    EXPECT_EQ(game.engine.player(2).Lives, 5);
    // The crashed attempt had food placed, so 0 shows that the count starts again with the level.
    EXPECT_EQ(game.engine.FoodCount, 0);
    EXPECT_EQ(game.engine.player(1).X, 25);  // level 3's start cells
    EXPECT_EQ(game.engine.player(2).X, 55);
    // Column 20, row 10 is not on the border, so this wall comes from the level's own layout and
    // shows that it was built again.
    EXPECT_EQ(game.engine.Board.at(20, 10), CellWall);
}

TEST_F(GameFlowTest, AdvanceLevelPaysEachLivingPlayerTheLevelTimesAHundred) {
    game.P2_Game_Click();
    game.Pause_Game_Click();
    Apply(Event::NinthItemEaten);
    // The bonus is for the level just finished: 3 x 100, not 4 x 100, although CurrentLevel is
    // already 4 by now. Both scores started at 0.
    EXPECT_EQ(game.engine.player(1).Score, 300);
    EXPECT_EQ(game.engine.player(2).Score, 300);
    EXPECT_EQ(game.engine.CurrentLevel, 4);
}

// However long a game runs, levels and scores stay in range instead of wrapping.
TEST_F(GameFlowTest, LevelAndScoreSaturateInsteadOfWrapping) {
    game.P1_Game_Click();
    // Set after the new game has begun, because that sets the level and clears the score. 32767 is
    // the largest signed 16-bit value, so one more level would wrap to a negative number.
    game.engine.CurrentLevel = 32767;
    // Leaves room for 647 more points, while the bonus is 32767 x 100 = 3276700. The sum would
    // pass the largest signed 32-bit value, 2147483647, and the score stops there.
    game.engine.player(1).Score = 2147483000;
    game.Pause_Game_Click();
    Apply(Event::NinthItemEaten);
    EXPECT_EQ(game.engine.CurrentLevel, 32767);
    EXPECT_EQ(window.pauseCaption, LevelTitle(32767));
    EXPECT_EQ(game.engine.player(1).Score, 2147483647);
}

TEST_F(GameFlowTest, WireframeChosenBeforeAGameShowsInItsArena) {
    game.WireFrame_Click();
    EXPECT_TRUE(window.wireFrameChecked);
    // Outside a game the choice changes just the check mark; nothing is painted until a game
    // builds its arena.
    EXPECT_EQ(window.drawCalls, 0);
    game.P1_Game_Click();
    // Looks at the last rectangle painted for the new arena, which must be an outline.
    EXPECT_FALSE(window.lastRect.filled);
}

}  // namespace
