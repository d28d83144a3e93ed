/*
 * Tests ObActionTable on TinyGame, a minimal game whose handlers log their names and whose
 * scripted IO collects printed text. The tests check that a command matches an action only when
 * the location, the length and each term fit, with ANY_TERM standing for exactly one term. They
 * check that the first matching action in registration order runs and no other, that message
 * actions always end their text with a line break, and that a null handler or an empty message is
 * refused with a fixed exception text and leaves nothing registered. Timer handlers are keyed by
 * id, one per id, and kept apart from commands.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <ternorbis/console/ScriptedIOManager.h>
#include <ternorbis/engine/Actions.h>
#include "tests/Thrown.h"

using namespace ternorbis;

namespace {

// The least a game class must offer the action templates, and a log of the handlers run.
struct TinyGame {
    // Message actions print here, so the tests read what they wrote through Output().
    ScriptedIOManager io;
    // The names of the handlers run, in order, so a test can see which action answered and that
    // only one did.
    std::vector<std::string> ran;

    // The action templates reach output only through this method.
    IOManager* GetIO() { return &io; }
    void First() { ran.push_back("first"); }
    void Second() { ran.push_back("second"); }
    void Third() { ran.push_back("third"); }
};

using Table = ObActionTable<TinyGame>;

// Any term that is not one of these, such as 34 or 999 in the cases, is a term that no action in
// the case was registered for.
constexpr int HALL = 10;
constexpr int KITCHEN = 11;
constexpr int TAKE = 33;
constexpr int CHICKEN = 201;
constexpr int KEY = 202;

// Registers a function action with a pattern of one to three terms.
void AddFirst(Table& table, int location, const std::vector<int>& pattern) {
    // Each case gives one to three terms; the default branch uses the first three.
    switch (pattern.size()) {
        case 1:
            table.AddFunctionAction(location, pattern[0], &TinyGame::First);
            break;
        case 2:
            table.AddFunctionAction(location, pattern[0], pattern[1], &TinyGame::First);
            break;
        default:
            table.AddFunctionAction(location, pattern[0], pattern[1], pattern[2], &TinyGame::First);
    }
}

// actionLocation is where the action is registered and location is where the command is given;
// answers is whether RunCommand should report the command handled.
struct MatchCase {
    std::string name;
    int actionLocation;
    std::vector<int> pattern;
    int location;
    std::vector<int> command;
    bool answers;
};

// The wildcard stands for exactly one term. For example, pattern {TAKE, ANY_TERM} against command
// {TAKE} fails on length, 2 against 1, and {TAKE, ANY_TERM, ANY_TERM} does not take in the fourth
// term of {TAKE, 1, 2, 3}.
TEST(ActionMatching, LocationLengthAndEveryTermMustMatch) {
    const std::vector<MatchCase> cases = {
        {"same location and terms", HALL, {TAKE}, HALL, {TAKE}, true},
        {"another location", HALL, {TAKE}, KITCHEN, {TAKE}, false},
        {"anywhere", ANYWHERE, {TAKE}, KITCHEN, {TAKE}, true},
        {"another verb", ANYWHERE, {TAKE}, HALL, {34}, false},
        {"a longer command", ANYWHERE, {TAKE}, HALL, {TAKE, CHICKEN}, false},
        {"a shorter command", ANYWHERE, {TAKE, CHICKEN}, HALL, {TAKE}, false},
        {"two terms", KITCHEN, {TAKE, CHICKEN}, KITCHEN, {TAKE, CHICKEN}, true},
        {"two terms, another second", ANYWHERE, {TAKE, CHICKEN}, HALL, {TAKE, KEY}, false},
        {"terms in another order", ANYWHERE, {TAKE, CHICKEN}, HALL, {CHICKEN, TAKE}, false},
        {"any term second", ANYWHERE, {TAKE, ANY_TERM}, HALL, {TAKE, 999}, true},
        {"any term, another verb", ANYWHERE, {TAKE, ANY_TERM}, HALL, {34, KEY}, false},
        {"any term, no second term", ANYWHERE, {TAKE, ANY_TERM}, HALL, {TAKE}, false},
        {"any term first and last", ANYWHERE, {ANY_TERM, 5, ANY_TERM}, HALL, {1, 5, 2}, true},
        {"any term around another", ANYWHERE, {ANY_TERM, 5, ANY_TERM}, HALL, {1, 6, 2}, false},
        {"three terms, another third", HALL, {TAKE, CHICKEN, KEY}, HALL, {TAKE, CHICKEN, 7}, false},
        {"three terms", HALL, {TAKE, CHICKEN, KEY}, HALL, {TAKE, CHICKEN, KEY}, true},
        {"four terms", ANYWHERE, {TAKE, ANY_TERM, ANY_TERM}, HALL, {TAKE, 1, 2, 3}, false},
        {"an empty command", ANYWHERE, {ANY_TERM}, HALL, {}, false},
    };
    // A fresh game and table for each case, so ran counts only that case; SCOPED_TRACE names the
    // case in any failure.
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        TinyGame game;
        Table table;
        AddFirst(table, c.actionLocation, c.pattern);
        EXPECT_EQ(table.RunCommand(&game, c.location, c.command), c.answers);
        EXPECT_EQ(game.ran.size(), c.answers ? 1u : 0u);
        // Function actions print nothing, so any output would come from elsewhere.
        EXPECT_EQ(game.io.Output(), "");
    }
}

// In the kitchen, {TAKE, CHICKEN} runs First. In the hall, First is kitchen-only, so Second, for
// anywhere and any term, matches before the hall-specific Third, which can never run. {TAKE} alone
// fits no two-term action and reaches the message. {CHICKEN} fits nothing, returns false and
// leaves both the log and the output unchanged.
TEST(ActionTable, TheFirstMatchingActionRunsAndNoOther) {
    TinyGame game;
    Table table;
    table.AddFunctionAction(KITCHEN, TAKE, CHICKEN, &TinyGame::First);
    table.AddFunctionAction(ANYWHERE, TAKE, ANY_TERM, &TinyGame::Second);
    table.AddFunctionAction(HALL, TAKE, CHICKEN, &TinyGame::Third);
    table.AddMessageAction(ANYWHERE, TAKE, "Che cosa?");

    EXPECT_TRUE(table.RunCommand(&game, KITCHEN, {TAKE, CHICKEN}));
    EXPECT_TRUE(table.RunCommand(&game, HALL, {TAKE, CHICKEN}));
    EXPECT_TRUE(table.RunCommand(&game, HALL, {TAKE, KEY}));
    EXPECT_EQ(game.ran, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_EQ(game.io.Output(), "");

    EXPECT_TRUE(table.RunCommand(&game, HALL, {TAKE}));
    EXPECT_EQ(game.io.Output(), "Che cosa?\n");
    EXPECT_FALSE(table.RunCommand(&game, HALL, {CHICKEN}));
    EXPECT_EQ(game.ran.size(), 3u);
    EXPECT_EQ(game.io.Output(), "Che cosa?\n");

    TinyGame empty;
    // With nothing registered, every command goes unanswered.
    EXPECT_FALSE(Table().RunCommand(&empty, HALL, {TAKE}));
}

// An action for any verb takes its turn in registration order among the actions of every
// verb, whether that verb was first registered before it or after it.
TEST(ActionTable, AnActionForAnyVerbKeepsItsPlaceAmongEveryVerbsActions) {
    constexpr int DROP = 34;
    Table table;
    table.AddFunctionAction(HALL, TAKE, CHICKEN, &TinyGame::First);
    // ANY_TERM in the verb place: one action that applies to every verb followed by CHICKEN.
    table.AddFunctionAction(ANYWHERE, ANY_TERM, CHICKEN, &TinyGame::Second);
    table.AddFunctionAction(ANYWHERE, TAKE, CHICKEN, &TinyGame::Third);
    table.AddFunctionAction(ANYWHERE, DROP, CHICKEN, &TinyGame::Third);
    table.AddFunctionAction(ANYWHERE, DROP, KEY, &TinyGame::Third);

    struct Case {
        int location;
        std::vector<int> command;
        const char* runs;
    };
    // In the hall, {TAKE, CHICKEN} runs First, registered earlier. In the kitchen, First is
    // skipped and Second answers before Third. {DROP, CHICKEN} also reaches Second before the
    // later DROP action. {DROP, KEY} is not CHICKEN, so the DROP KEY action gives "third".
    const std::vector<Case> cases = {
        {HALL, {TAKE, CHICKEN}, "first"},     {KITCHEN, {TAKE, CHICKEN}, "second"},
        {HALL, {DROP, CHICKEN}, "second"},    {HALL, {DROP, KEY}, "third"},
        {HALL, {CHICKEN, CHICKEN}, "second"}, {HALL, {999, CHICKEN}, "second"},
    };
    for (const Case& c : cases) {
        TinyGame game;
        EXPECT_TRUE(table.RunCommand(&game, c.location, c.command)) << c.runs;
        EXPECT_EQ(game.ran, std::vector<std::string>{c.runs});
    }
    TinyGame game;
    // No action pairs KEY with a verb other than DROP, and an empty command fits no pattern.
    EXPECT_FALSE(table.RunCommand(&game, HALL, {999, KEY}));
    EXPECT_FALSE(table.RunCommand(&game, HALL, {}));
    EXPECT_TRUE(game.ran.empty());
}

// The text is printed unchanged and a line break is then added every time. "Due righe.\n"
// therefore leaves a blank line, and leading and trailing blanks stay.
TEST(ActionTable, AMessageActionPrintsItsTextAndThenEndsTheLine) {
    TinyGame game;
    Table table;
    table.AddMessageAction(ANYWHERE, 1, "Non vedo niente.");
    table.AddMessageAction(HALL, 1, 2, "Due righe.\n");
    table.AddMessageAction(ANYWHERE, 1, 2, 3, "  Con blank  ");
    table.RunCommand(&game, HALL, {1});
    table.RunCommand(&game, HALL, {1, 2});
    table.RunCommand(&game, HALL, {1, 2, 3});
    EXPECT_EQ(game.io.Output(), "Non vedo niente.\nDue righe.\n\n  Con blank  \n");
    EXPECT_TRUE(game.ran.empty());
}

// Every Add overload passes the same constructor check, so each throws invalid_argument with the
// constructor's own message.
TEST(ActionTable, AnActionThatCannotBeBuiltIsRefusedAndNotRegistered) {
    TinyGame game;
    Table table;
    const std::string nullHandler = "NULL parameter passed to ObActionFunction constructor";
    const std::string emptyMessage = "Empty string passed to ObActionMessage constructor";
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { table.AddFunctionAction(ANYWHERE, 1, nullptr); }),
              nullHandler);
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { table.AddFunctionAction(ANYWHERE, 1, 2, nullptr); }),
              nullHandler);
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { table.AddFunctionAction(ANYWHERE, 1, 2, 3, nullptr); }),
              nullHandler);
    EXPECT_EQ(
        ThrownMessage<std::invalid_argument>([&] { table.AddMessageAction(ANYWHERE, 1, ""); }),
        emptyMessage);
    EXPECT_EQ(
        ThrownMessage<std::invalid_argument>([&] { table.AddMessageAction(ANYWHERE, 1, 2, ""); }),
        emptyMessage);
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { table.AddMessageAction(ANYWHERE, 1, 2, 3, ""); }),
              emptyMessage);
    // Commands that would fit each refused pattern find nothing, which shows that a throwing Add
    // left no entry behind.
    for (const std::vector<int>& command : {std::vector<int>{1}, {1, 2}, {1, 2, 3}}) {
        EXPECT_FALSE(table.RunCommand(&game, HALL, command));
    }
    // Building an action directly throws the same texts, so the check lives in the action
    // constructors.
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [] { ObActionFunction<TinyGame>(ANYWHERE, {1}, nullptr); }),
              nullHandler);
    EXPECT_EQ(
        ThrownMessage<std::invalid_argument>([] { ObActionMessage<TinyGame>(ANYWHERE, {1}, ""); }),
        emptyMessage);
}

// Handlers are found by timer id, not by registration order. A second handler for an id is refused
// with a message that names the id, and an id with no handler returns false.
TEST(ActionTable, TimerHandlersRunByTimerIdOneHandlerPerId) {
    TinyGame game;
    Table table;
    table.AddTimerHandler(2, &TinyGame::First);
    table.AddTimerHandler(1, &TinyGame::Second);
    EXPECT_EQ(
        ThrownMessage<std::invalid_argument>([&] { table.AddTimerHandler(2, &TinyGame::Third); }),
        "handler of timer 2 already present");

    EXPECT_TRUE(table.RunTimerHandler(&game, 2));
    EXPECT_TRUE(table.RunTimerHandler(&game, 1));
    EXPECT_FALSE(table.RunTimerHandler(&game, 3));
    EXPECT_EQ(game.ran, (std::vector<std::string>{"first", "second"}));
    // A timer id used as a command term reaches no timer handler.
    EXPECT_FALSE(table.RunCommand(&game, HALL, {2}));
}

// A command action on term 4 does not answer timer 4.
TEST(ActionTable, ActionsAndTimerHandlersAreSeparate) {
    TinyGame game;
    Table table;
    table.AddFunctionAction(ANYWHERE, 4, &TinyGame::First);
    EXPECT_FALSE(table.RunTimerHandler(&game, 4));
    EXPECT_TRUE(game.ran.empty());
}

}  // namespace
