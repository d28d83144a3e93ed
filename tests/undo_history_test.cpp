#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <ternorbis/engine/UndoHistory.h>
#include <ternorbis/engine/WorldFields.h>

using namespace ternorbis;

namespace {

// A world with one of every changeable field, each in a form that shows whether it came back.
struct SmallWorld {
    SmallWorld() {
        strings.Add(1, "prima");
        ints.Add(1, 10);
        ints.Add(2, 20);
        objects.Add(5, ObObject(5, "un pollo", "Un pollo crudo.", 7, false, KIND_THING));
        objects.Get(5).AddState(ObState(2, "un pollo arrosto", "Un pollo ben cotto."));
        locations.Add(7, ObLocation(7, "Sei in cucina.", "Una cucina.", 0, 0, 0, 0, 0, 0));
        locations.Get(7).AddState(ObState(2, "Sei in cucina.", "Il forno e' acceso."));
        locations.Add(8, ObLocation(8, "Sei in giardino.", "", 0, 0, 0, 0, 0, 0));
        timers.Add(3, ObTimer(3));
    }

    WorldFields Fields() {
        return WorldFields(current, previous, strings, ints, objects, locations, timers);
    }

    // Every changeable field, to compare two moments of the world.
    std::vector<std::string> Values() {
        return {std::to_string(current),
                std::to_string(previous),
                strings.Get(1),
                std::to_string(ints.Get(1)),
                std::to_string(ints.Get(2)),
                std::to_string(objects.Get(5).GetState()),
                std::to_string(objects.Get(5).GetLocation()),
                std::to_string(locations.Get(7).GetState()),
                std::to_string(locations.Get(7).IsVisited()),
                std::to_string(locations.Get(8).GetState()),
                std::to_string(locations.Get(8).IsVisited()),
                std::to_string(timers.Get(3).Get())};
    }

    int current = 7;
    int previous = 0;
    IntegerMap<std::string> strings;
    IntegerMap<int> ints;
    IntegerMap<ObObject> objects;
    IntegerMap<ObLocation> locations;
    IntegerMap<ObTimer> timers;
};

}  // namespace

TEST(WorldFields, RestoreGivesBackEveryChangeableField) {
    SmallWorld world;
    world.locations.Get(8).SetVisited();
    const WorldFields fields = world.Fields();
    WorldSnapshot snapshot;
    fields.Capture(snapshot);
    const std::vector<std::string> before = world.Values();

    world.current = 8;
    world.previous = 7;
    world.strings.Get(1) = "un testo molto piu' lungo di quello di prima";
    world.ints.Get(2) = -4;
    world.objects.Get(5).SetState(2);
    world.objects.Get(5).SetLocation(CARRIED);
    world.locations.Get(7).SetState(2);
    world.locations.Get(7).SetVisited();
    world.locations.Get(8).SetState(1);
    world.timers.Get(3).Set(4);
    ASSERT_NE(world.Values(), before);

    fields.Restore(snapshot);
    EXPECT_EQ(world.Values(), before);
}

// Worlds are told apart by the first variable: 1, 2, 3... for each move kept.
TEST(UndoHistory, KeepsTheNewestMovesAndNeverLosesOneToAWorldNotedButNotKept) {
    SmallWorld world;
    UndoHistory history(2);
    history.Watch(world.Fields());
    int& value = world.ints.Get(1);
    for (int move = 1; move <= 3; ++move) {
        value = move;
        history.NoteWorld();
        history.Keep("mossa " + std::to_string(move));
    }
    // Full: the world noted now must not overwrite the oldest move still held.
    value = 99;
    history.NoteWorld();

    // Each move comes back with its own command.
    std::string command;
    ASSERT_TRUE(history.TakeBack(command));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(command, "mossa 3");
    ASSERT_TRUE(history.TakeBack(command));
    EXPECT_EQ(value, 2);
    EXPECT_EQ(command, "mossa 2");
    EXPECT_TRUE(history.Empty());
    EXPECT_FALSE(history.TakeBack(command));
    EXPECT_EQ(value, 2);
    EXPECT_EQ(command, "mossa 2");

    // Taking back frees the slot for a new move, and clearing forgets them all.
    value = 5;
    history.NoteWorld();
    history.Keep("mossa 5");
    history.Clear();
    EXPECT_FALSE(history.TakeBack(command));
    EXPECT_EQ(value, 5);
}

TEST(UndoHistory, ADepthOfZeroIsRefused) {
    EXPECT_THROW(UndoHistory history(0), std::invalid_argument);
}
