/*
 * Tests the entity types directly: states, locations, objects and timers, with their constructors,
 * their state changes and the one-line text form each writes and reads back. A location or object
 * starts in state 1 with its constructor texts, and SetState switches to the texts of a state
 * added earlier with AddState. Setting a location's state clears its visited flag. Timers count
 * down by Tick to 0 and then rest at -1. The stream operators write only what play changes;
 * reading sets the state before the second field, so a bad state id leaves the entity as it was,
 * and IntegerMap streams a count line and then its entities.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <ternorbis/engine/Containers.h>
#include <ternorbis/engine/Entities.h>
#include <ternorbis/util/InputUtils.h>
#include "tests/Thrown.h"

using namespace ternorbis;

namespace {

// The message every constructor gives for an id of zero or less.
const std::string POSITIVE_ID = "Every entity in Ternorbis must have a positive ID";
// Builds the message SetState gives for a missing state. For example, NoState(202, 613) names
// entity 202 and state 613.
std::string NoState(int entity, int state) {
    return "SetState: entity " + std::to_string(entity) + " has no state " + std::to_string(state);
}

ObLocation Kitchen() {
    // Location 2 with exits 1, 0, 3, 4, 5, 6 in the constructor order north, south, east, west,
    // up, down, plus a second state 2 that is added but not made current.
    ObLocation kitchen(2, "Sei nella cucina.", "Una cucina ampia.", 1, 0, 3, 4, 5, 6);
    kitchen.AddState(ObState(2, "Sei nella cucina calda.", "Il forno e' acceso."));
    return kitchen;
}

ObObject Chicken() {
    // Object 201 at location 2, not fixed, of kind thing, with state 613 added but not current.
    ObObject chicken(201, "un pollo", "Un pollo crudo.", 2, false, KIND_THING);
    chicken.AddState(ObState(613, "un pollo arrosto", "Un pollo ben cotto."));
    return chicken;
}

TEST(Entities, EveryKindRefusesAnIdThatIsNotPositive) {
    const std::vector<std::pair<std::string, std::function<void(int)>>> constructors = {
        {"state", [](int id) { ObState(id, "a", "b"); }},
        {"location", [](int id) { ObLocation(id, "a", "b", 0, 0, 0, 0, 0, 0); }},
        {"object", [](int id) { ObObject(id, "a", "b", NOWHERE, false, KIND_PLAIN); }},
        {"timer", [](int id) { ObTimer timer(id); }},
    };
    for (const auto& constructor : constructors) {
        // The ids are zero, -1 and the least int. The least int is written as -2147483647 - 1
        // because the literal 2147483648 does not fit an int before negation.
        for (int id : {0, -1, -2147483647 - 1}) {
            SCOPED_TRACE(constructor.first + " " + std::to_string(id));
            EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { constructor.second(id); }),
                      POSITIVE_ID);
        }
        // Id 1 is the smallest id accepted by every kind.
        EXPECT_NO_THROW(constructor.second(1));
    }
}

TEST(Entities, ANewLocationIsUnvisitedInStateOneWithItsExitsInOrder) {
    const ObLocation hall(7, "Sei nel salone.", "Un salone enorme.", 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(hall.GetID(), 7);
    EXPECT_EQ(hall.GetState(), 1);
    EXPECT_FALSE(hall.IsVisited());
    EXPECT_EQ(hall.GetShortText(), "Sei nel salone.");
    EXPECT_EQ(hall.GetLongText(), "Un salone enorme.");
    EXPECT_EQ((std::vector<int>{hall.GetNorth(), hall.GetSouth(), hall.GetEast(), hall.GetWest(),
                                hall.GetUp(), hall.GetDown()}),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(Entities, ANewObjectIsInStateOneNamedByItsFirstText) {
    ObObject lamp(301, "una lampada", "Una lampada a olio.", CARRIED, true, KIND_PERSON);
    EXPECT_EQ(lamp.GetState(), 1);
    EXPECT_EQ(lamp.GetShortText(), "una lampada");
    EXPECT_EQ(lamp.GetLongText(), "Una lampada a olio.");
    EXPECT_EQ(lamp.GetLocation(), CARRIED);
    EXPECT_TRUE(lamp.IsFixed());
    EXPECT_EQ(lamp.GetKind(), KIND_PERSON);
    // SetLocation stores any int, here one with no location behind it.
    lamp.SetLocation(12345);
    EXPECT_EQ(lamp.GetLocation(), 12345);
}

TEST(Entities, StatesAreAddedWithoutBecomingCurrentAndChangeTheTexts) {
    ObObject chicken = Chicken();
    EXPECT_EQ(chicken.GetState(), 1);
    EXPECT_EQ(chicken.GetShortText(), "un pollo");
    chicken.SetState(613);
    EXPECT_EQ(chicken.GetShortText(), "un pollo arrosto");
    EXPECT_EQ(chicken.GetLongText(), "Un pollo ben cotto.");
    chicken.SetState(1);
    EXPECT_EQ(chicken.GetLongText(), "Un pollo crudo.");

    // AddState refuses a duplicate id, both the built-in state 1 and the added 613, with a message
    // naming the id. The entity keeps its states, as the later switch to 613 shows.
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { chicken.AddState(ObState(1, "altro", "altro")); }),
              "state 1 already present");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { chicken.AddState(ObState(613, "altro", "altro")); }),
              "state 613 already present");
    chicken.SetState(613);
    EXPECT_EQ(chicken.GetShortText(), "un pollo arrosto");
}

TEST(Entities, AnUnknownStateIsRefusedAndChangesNothing) {
    ObObject book(202, "un libro", "", 1, false, KIND_THING);
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { book.SetState(613); }), NoState(202, 613));
    EXPECT_EQ(book.GetState(), 1);
    EXPECT_EQ(book.GetShortText(), "un libro");

    ObLocation kitchen = Kitchen();
    kitchen.SetVisited();
    // The failed SetState keeps both the state and the visited flag, so a location becomes
    // unvisited only on a successful change.
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { kitchen.SetState(0); }), NoState(2, 0));
    EXPECT_EQ(kitchen.GetState(), 1);
    EXPECT_TRUE(kitchen.IsVisited());
}

TEST(Entities, ALocationForgetsItWasVisitedWheneverItsStateIsSet) {
    ObLocation kitchen = Kitchen();
    kitchen.SetVisited();
    kitchen.SetState(1);
    EXPECT_EQ(kitchen.GetState(), 1);
    EXPECT_FALSE(kitchen.IsVisited());

    kitchen.SetVisited();
    // SetState called through the base-class reference still clears visited, whichever type the
    // call goes through.
    ObEntityWithState& entity = kitchen;
    entity.SetState(2);
    EXPECT_EQ(kitchen.GetShortText(), "Sei nella cucina calda.");
    EXPECT_FALSE(kitchen.IsVisited());
}

TEST(Entities, ACopyHasItsOwnStates) {
    ObLocation kitchen = Kitchen();
    kitchen.SetState(2);
    kitchen.SetVisited();
    // The copy carries the state, the visited flag and the exits. A state added later to the copy
    // is missing from the original, so each holds its own list of states.
    ObLocation copy = kitchen;
    EXPECT_EQ(copy.GetID(), 2);
    EXPECT_EQ(copy.GetShortText(), "Sei nella cucina calda.");
    EXPECT_TRUE(copy.IsVisited());
    EXPECT_EQ(copy.GetEast(), 3);

    copy.AddState(ObState(3, "Sei nella cucina fredda.", ""));
    copy.SetState(3);
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { kitchen.SetState(3); }), NoState(2, 3));
    EXPECT_EQ(kitchen.GetShortText(), "Sei nella cucina calda.");
}

struct TimerCase {
    int set;
    std::vector<int> ticks;
};

TEST(Timers, CountDownFireOnceAtZeroAndThenStop) {
    const std::vector<TimerCase> cases = {
        {3, {2, 1, 0, -1, -1}}, {1, {0, -1}}, {0, {-1, -1}}, {-1, {-1, -1}}, {-7, {-1}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE("Set(" + std::to_string(c.set) + ")");
        ObTimer timer(1);
        timer.Set(c.set);
        EXPECT_EQ(timer.Get(), c.set);
        std::vector<int> ticks;
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            ticks.push_back(timer.Tick());
            EXPECT_EQ(timer.Get(), ticks.back());
        }
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST(Timers, ANewTimerIsStoppedAndActiveOnlyWhileCountingAboveZero) {
    ObTimer timer(4);
    // A new timer holds -1. IsActive is true only while the value is above zero, so a timer
    // sitting at 0 after its last tick is not active.
    EXPECT_EQ(timer.Get(), -1);
    EXPECT_FALSE(timer.IsActive());
    timer.Set(2);
    EXPECT_TRUE(timer.IsActive());
    timer.Tick();
    EXPECT_TRUE(timer.IsActive());
    timer.Tick();
    EXPECT_FALSE(timer.IsActive());
    timer.Set(5);
    timer.Set(-1);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(timer.Tick(), -1);
}

TEST(EntityLines, OnlyTheChangeableFieldsAreWrittenOneLineEach) {
    ObLocation kitchen = Kitchen();
    kitchen.SetVisited();
    ObLocation hall(1, "", "", 0, 0, 0, 0, 0, 0);
    hall.AddState(ObState(3, "", ""));
    hall.SetState(3);
    ObObject chicken = Chicken();
    chicken.SetState(613);
    chicken.SetLocation(CARRIED);
    const ObObject nowhere(5, "", "", NOWHERE, true, KIND_ANIMAL);
    const ObTimer stopped(1);
    ObTimer running(2);
    running.Set(12);

    std::ostringstream out;
    out << kitchen << hall << chicken << nowhere << stopped << running;
    // Read line by line: the kitchen writes '1 1', state 1 and visited. The hall writes '3 0',
    // state 3 and not visited. The chicken writes '613 -2', its state and CARRIED. The fixed
    // animal at NOWHERE writes '1 -3'. The stopped timer writes -1 and the running one 12. Texts,
    // exits, kind and the fixed flag are never written.
    EXPECT_EQ(out.str(), "1 1\n3 0\n613 -2\n1 -3\n-1\n12\n");
}

struct LocationLineCase {
    std::string line;
    int state;
    bool visited;
};

TEST(EntityLines, ALocationLineSetsTheStateAndThenTheVisitedFlag) {
    // The first number is the state. The visited flag becomes true only when a second number
    // follows and equals 1, so '1 7', '2 x', '2', '2abc' and '1 -1' all leave it false even though
    // the kitchen was visited. Extra spaces, a trailing \r and further numbers are ignored.
    const std::vector<LocationLineCase> cases = {
        {"2 1", 2, true},   {"2 0", 2, false},  {"1 1", 1, true},   {"1 7", 1, false},
        {"2", 2, false},    {"2 x", 2, false},  {"2 1\r", 2, true}, {" 2  1 ", 2, true},
        {"2 1 9", 2, true}, {"2abc", 2, false}, {"1 -1", 1, false},
    };
    for (const LocationLineCase& c : cases) {
        SCOPED_TRACE("line \"" + c.line + "\"");
        ObLocation kitchen = Kitchen();
        kitchen.SetVisited();
        std::istringstream in(c.line + "\nnext\n");
        in >> kitchen;
        EXPECT_EQ(kitchen.GetState(), c.state);
        EXPECT_EQ(kitchen.IsVisited(), c.visited);
        std::string rest;
        // Each read takes exactly one line, leaving 'next' for the following read.
        ASSERT_TRUE(Ludo::GetLine(in, rest));
        EXPECT_EQ(rest, "next");
    }
}

TEST(EntityLines, AnObjectLineSetsTheStateAndThenTheLocation) {
    // Without a readable second number, as in '613' or '1 x', the object keeps location 2. A
    // location of 0 is taken as given.
    const std::vector<std::pair<std::string, std::pair<int, int>>> cases = {
        {"613 -2", {613, CARRIED}}, {"1 7", {1, 7}}, {"613 -3\r", {613, NOWHERE}},
        {"613", {613, 2}},          {"1 x", {1, 2}}, {"613 0", {613, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("line \"" + c.first + "\"");
        ObObject chicken = Chicken();
        std::istringstream in(c.first + "\n-2\n");
        in >> chicken;
        EXPECT_EQ(chicken.GetState(), c.second.first);
        EXPECT_EQ(chicken.GetLocation(), c.second.second);
        std::string rest;
        ASSERT_TRUE(Ludo::GetLine(in, rest));
        EXPECT_EQ(rest, "-2");
    }
}

TEST(EntityLines, ATimerLineSetsTheValue) {
    for (const auto& c : std::vector<std::pair<std::string, int>>{
             {"7", 7}, {"-1", -1}, {"0", 0}, {" 3 \r", 3}, {"4 5", 4}}) {
        SCOPED_TRACE("line \"" + c.first + "\"");
        ObTimer timer(1);
        std::istringstream in(c.first + "\n9\n");
        in >> timer;
        EXPECT_EQ(timer.Get(), c.second);
    }
}

TEST(EntityLines, AStateIdTheEntityLacksFailsTheReadingAndKeepsTheEntity) {
    ObLocation kitchen = Kitchen();
    kitchen.SetVisited();
    // State 615 is not in the kitchen, so the read throws and the visited field of the line is
    // never applied. The object line fails the same way, and its location -2 is never set.
    std::istringstream locationLine("615 1\n");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { locationLine >> kitchen; }),
              NoState(2, 615));
    EXPECT_EQ(kitchen.GetState(), 1);
    EXPECT_TRUE(kitchen.IsVisited());

    ObObject chicken = Chicken();
    std::istringstream objectLine("2 -2\n");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { objectLine >> chicken; }),
              NoState(201, 2));
    EXPECT_EQ(chicken.GetLocation(), 2);
}

TEST(EntityLines, ALineWithoutALeadingNumberFailsTheReading) {
    // An empty stream, a blank line, a word and a number too large for an int each throw. '\n2
    // 1\n' throws too, because its blank first line is read, not skipped. In every case the entity
    // keeps its values.
    const std::vector<std::string> inputs = {"",    "\n",      "uno 1\n",
                                             "x\n", "\n2 1\n", "99999999999 1\n"};
    for (const std::string& saved : inputs) {
        SCOPED_TRACE("input \"" + saved + "\"");
        ObLocation kitchen = Kitchen();
        kitchen.SetVisited();
        std::istringstream locationIn(saved);
        EXPECT_THROW(locationIn >> kitchen, std::invalid_argument);
        EXPECT_EQ(kitchen.GetState(), 1);
        EXPECT_TRUE(kitchen.IsVisited());

        ObObject chicken = Chicken();
        std::istringstream objectIn(saved);
        EXPECT_THROW(objectIn >> chicken, std::invalid_argument);
        EXPECT_EQ(chicken.GetLocation(), 2);

        ObTimer timer(1);
        timer.Set(4);
        std::istringstream timerIn(saved);
        EXPECT_THROW(timerIn >> timer, std::invalid_argument);
        EXPECT_EQ(timer.Get(), 4);
    }
}

TEST(EntityLines, MapsOfEntitiesReadBackWhatWasWritten) {
    IntegerMap<ObLocation> locations;
    locations.Add(2, Kitchen());
    locations.Add(1, ObLocation(1, "", "", 0, 0, 0, 0, 0, 0));
    IntegerMap<ObObject> objects;
    objects.Add(201, Chicken());
    objects.Add(7, ObObject(7, "", "", 1, false, KIND_PLANT));
    IntegerMap<ObTimer> timers;
    timers.Add(1, ObTimer(1));
    timers.Add(2, ObTimer(2));
    // Fresh copies are kept so that loading starts from the defined states instead of the changed
    // ones.
    const IntegerMap<ObLocation> initialLocations = locations;
    const IntegerMap<ObObject> initialObjects = objects;
    const IntegerMap<ObTimer> initialTimers = timers;

    locations.Get(2).SetState(2);
    locations.Get(2).SetVisited();
    objects.Get(201).SetState(613);
    objects.Get(201).SetLocation(CARRIED);
    objects.Get(7).SetLocation(NOWHERE);
    timers.Get(2).Set(3);
    std::stringstream saved;
    saved << locations << objects << timers;
    // Each map writes its count and then one line per entity in increasing id order: locations 1
    // then 2, objects 7 then 201, timers 1 then 2.
    EXPECT_EQ(saved.str(), "2\n1 0\n2 1\n2\n1 -3\n613 -2\n2\n-1\n3\n");

    IntegerMap<ObLocation> loadedLocations = initialLocations;
    IntegerMap<ObObject> loadedObjects = initialObjects;
    IntegerMap<ObTimer> loadedTimers = initialTimers;
    // Reading into the unchanged copies brings back every changed field, while the unchanged
    // location 1 stays unvisited.
    saved >> loadedLocations >> loadedObjects >> loadedTimers;
    EXPECT_EQ(loadedLocations.Get(2).GetState(), 2);
    EXPECT_TRUE(loadedLocations.Get(2).IsVisited());
    EXPECT_FALSE(loadedLocations.Get(1).IsVisited());
    EXPECT_EQ(loadedObjects.Get(201).GetShortText(), "un pollo arrosto");
    EXPECT_EQ(loadedObjects.Get(201).GetLocation(), CARRIED);
    EXPECT_EQ(loadedObjects.Get(7).GetLocation(), NOWHERE);
    EXPECT_EQ(loadedTimers.Get(1).Get(), -1);
    EXPECT_EQ(loadedTimers.Get(2).Get(), 3);
}

}  // namespace
