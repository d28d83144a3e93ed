/*
 * Checks that the engine refuses a broken world before it prints or reads anything. FaultyWorld
 * runs a test's Additions callback inside BuildWorld, after the base test world is built. It sends
 * each command to its own extra action table first and falls back to the base world's.
 * StartUpFailure runs such a world and returns the message of the exception that escapes Run. The
 * table-driven cases show that checked faults are gathered into one WorldError listing every
 * error, while duplicate ids or ignorable words throw invalid_argument at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <ternorbis/engine/StandardTerms.h>
#include "tests/EngineTestWorld.h"

using namespace ternorbis;

namespace {

class FaultyWorld;
// What a test adds to the test world: words, places and objects, and actions of a table of its
// own that the checks are told about.
using Additions = std::function<void(WorldTables&, ObActionTable<FaultyWorld>&)>;

class FaultyWorld : public TestWorld {
public:
    FaultyWorld(std::unique_ptr<IOManager> io, Additions additions)
        : TestWorld(std::move(io)), additions(std::move(additions)) {}

    void Nothing() {}

protected:
    void BuildWorld(WorldTables& tables) override {
        TestWorld::BuildWorld(tables);
        // The table is registered while still empty, under the label that prefixes its errors. The
        // expected messages report actions added after this call, so the check itself runs later,
        // on the filled table.
        CheckActionsAtStartUp(extraActions, "the extra actions");
        additions(tables, extraActions);
    }

    void ExecuteCommand(int location, const std::vector<int>& terms) override {
        // A command matched by an extra action never reaches the base world; only an unmatched one
        // falls through.
        if (!extraActions.RunCommand(this, location, terms)) {
            TestWorld::ExecuteCommand(location, terms);
        }
    }

private:
    Additions additions;
    ObActionTable<FaultyWorld> extraActions;
};

using Table = ObActionTable<FaultyWorld>;

// Runs the test world with `additions`, which must make it fail; returns the message of what
// escaped Run, having checked that nothing was printed or read first.
template <typename Error>
std::string StartUpFailure(const Additions& additions) {
    // One input line is queued so that a world that wrongly started would have something to read,
    // which the checks below would then catch.
    auto io = std::make_unique<ScriptedIOManager>(std::vector<std::string>{"1"});
    // The reference is taken before the manager is moved into the world, which then owns it; it
    // stays valid while `world` lives.
    const ScriptedIOManager& seen = *io;
    FaultyWorld world(std::move(io), additions);
    std::string message;
    try {
        world.Run();
        // Reached only if Run returns normally; an exception of any type other than Error
        // propagates out of the test.
        ADD_FAILURE() << "the run did not stop";
    } catch (const Error& error) {
        message = error.what();
    }
    EXPECT_EQ(seen.Output(), "");
    EXPECT_TRUE(seen.LinesRead().empty());
    return message;
}

struct BrokenWorld {
    const char* fault;
    Additions additions;
    const char* error;  // the whole line that names it
};

// The order here is not the order of the combined report, which groups errors by kind: locations,
// objects, words, then actions.
const BrokenWorld BROKEN_WORLDS[] = {
    {"a word of two terms of the game",
     [](WorldTables& tables, Table&) {
         tables.AddTerm(60, "pentola");
         // Words are compared and reported in upper case, so "pentola" in two terms collides.
         tables.AddTerm(61, "padella pentola");
     },
     "word \"PENTOLA\": in term 60 and in term 61"},
    {"a standard word taken again",
     [](WorldTables& tables, Table&) { tables.AddTerm(62, "ricarica carica"); },
     "word \"CARICA\": in term 12 (the standard LOAD) and in term 62"},
    {"a word twice in one term",
     [](WorldTables& tables, Table&) { tables.AddWords(TestWorld::CLOUD, "nube nuvola"); },
     "word \"NUVOLA\": twice in term 54"},
    {"an exit to a missing location",
     [](WorldTables& tables, Table&) {
         // The message names this last argument as the exit down.
         tables.AddLocation(4, "Sei in cantina.", "", 0, 0, 0, 0, TestWorld::KITCHEN, 42);
     },
     "location 4: the exit down leads to location 42, which does not exist"},
    {"an object in a missing location",
     [](WorldTables& tables, Table&) {
         tables.AddTerm(109, "vaso");
         tables.AddObject(109, "un vaso", "", 9, false, KIND_THING);
     },
     "object 109: placed in location 9, which does not exist (a location, CARRIED or NOWHERE)"},
    {"an object without its term",
     [](WorldTables& tables, Table&) {
         tables.AddObject(110, "un secchio", "", CARRIED, false, KIND_THING);
     },
     "object 110: no term 110, the one with its id, names it for the parser"},
    {"an action in a missing location",
     [](WorldTables&, Table& actions) { actions.AddMessageAction(9, TestWorld::CLOUD, "Piove."); },
     "the extra actions, action 1 (at 9, terms 54): no location 9"},
    {"an action with a missing term",
     [](WorldTables&, Table& actions) {
         // This valid action comes first, so the faulty one below is reported as action 2; actions
         // are numbered from 1 in order of addition.
         actions.AddMessageAction(ANYWHERE, TestWorld::CLOUD, ANY_TERM, "Piove.");
         actions.AddFunctionAction(ANYWHERE, 77, TestWorld::KEY, &FaultyWorld::Nothing);
     },
     "the extra actions, action 2 (at ANYWHERE, terms 77 101): no term 77"},
    {"a handler of a missing timer",
     [](WorldTables&, Table& actions) { actions.AddTimerHandler(42, &FaultyWorld::Nothing); },
     "the extra actions, handler of timer 42: no timer 42"},
    {"a word no typed word can match",
     [](WorldTables& tables, Table&) { tables.AddTerm(63, "garzone gar\xC3\xA7on"); },
     "word \"GAR\xC3\xA7ON\" of term 63: no typed word can match it, as it is neither 7-bit "
     "ASCII nor an accented vowel"},
};

}  // namespace

TEST(EngineStartUp, EachKindOfBrokenWorldStopsTheRunNamingTheCulprit) {
    for (const BrokenWorld& broken : BROKEN_WORLDS) {
        SCOPED_TRACE(broken.fault);
        // A single fault gives the singular "1 error" header.
        EXPECT_EQ(StartUpFailure<WorldError>(broken.additions),
                  std::string("The world has 1 error:\n") + broken.error);
    }
}

TEST(EngineStartUp, EveryErrorOfAWorldIsListedAtOnce) {
    // Applied together, the extra actions number 3 and 4 come after the one at location 9, so the
    // faulty ANYWHERE action becomes action 3.
    EXPECT_EQ(StartUpFailure<WorldError>([](WorldTables& tables, Table& actions) {
                  for (const BrokenWorld& broken : BROKEN_WORLDS) {
                      broken.additions(tables, actions);
                  }
              }),
              "The world has 10 errors:\n"
              "location 4: the exit down leads to location 42, which does not exist\n"
              "object 109: placed in location 9, which does not exist (a location, CARRIED or "
              "NOWHERE)\n"
              "object 110: no term 110, the one with its id, names it for the parser\n"
              "word \"NUVOLA\": twice in term 54\n"
              "word \"PENTOLA\": in term 60 and in term 61\n"
              "word \"CARICA\": in term 12 (the standard LOAD) and in term 62\n"
              "word \"GAR\xC3\xA7ON\" of term 63: no typed word can match it, as it is neither "
              "7-bit ASCII nor an accented vowel\n"
              "the extra actions, action 1 (at 9, terms 54): no location 9\n"
              "the extra actions, action 3 (at ANYWHERE, terms 77 101): no term 77\n"
              "the extra actions, handler of timer 42: no timer 42");
}

// A world whose word for coffee is written with its accent.
class CoffeeWorld : public FaultyWorld {
public:
    explicit CoffeeWorld(std::unique_ptr<IOManager> io)
        : FaultyWorld(std::move(io), [](WorldTables& tables, Table& actions) {
              tables.AddTerm(60, "caff\xC3\xA8");
              actions.AddMessageAction(ANYWHERE, terms::DRINK, 60, "Che buon caffe'.");
          }) {}
};

TEST(EngineStartUp, AWordWithAnAccentMatchesItTypedWithTheAccentWithAnApostropheOrBare) {
    std::string script = "> 1\n";
    // The four spellings are meant to exercise the accented, apostrophe and bare forms named in
    // the test; each must reach the same DRINK action.
    for (const char* typed : {"caff\xC3\xA8", "CAFF\xC3\x88", "caffe'", "caffe"}) {
        script += std::string("> bevi ") + typed + "\nChe buon caffe'.\n!Non conosco\n";
    }
    EXPECT_TRANSCRIPT(CoffeeWorld, script);
}

TEST(EngineStartUp, AnIgnorableWordRegisteredTwiceStopsTheRun) {
    // The message shows this duplicate escapes as invalid_argument from the string set rather than
    // being collected into a WorldError.
    EXPECT_EQ(StartUpFailure<std::invalid_argument>(
                  [](WorldTables& tables, Table&) { tables.AddIgnorableWords("dunque per"); }),
              "Item already present in StringSet: PER");
}

TEST(EngineStartUp, ADuplicateIdStopsTheRunAtOnce) {
    EXPECT_EQ(StartUpFailure<std::invalid_argument>([](WorldTables& tables, Table&) {
                  // KEY's id is 101, as the action message above shows, so this second object with
                  // that id fails on insertion.
                  tables.AddObject(TestWorld::KEY, "un'altra chiave", "", TestWorld::ATRIUM, false,
                                   KIND_THING);
              }),
              "object 101 already present");
}
