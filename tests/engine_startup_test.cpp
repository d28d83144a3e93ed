#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/EngineTestWorld.h"

using namespace ternorbis;

namespace {

// The test world with one more word for a standard term.
class SharedWordWorld : public TestWorld {
public:
    using TestWorld::TestWorld;

protected:
    void BuildWorld(WorldTables& tables) override {
        TestWorld::BuildWorld(tables);
        tables.AddTerm(60, "spalanca");
    }
};

class SharedIgnorableWorld : public TestWorld {
public:
    using TestWorld::TestWorld;

protected:
    void BuildWorld(WorldTables& tables) override {
        TestWorld::BuildWorld(tables);
        tables.AddIgnorableWords("dunque per");
    }
};

class DuplicateObjectWorld : public TestWorld {
public:
    using TestWorld::TestWorld;

protected:
    void BuildWorld(WorldTables& tables) override {
        TestWorld::BuildWorld(tables);
        tables.AddObject(KEY, "un'altra chiave", "", ATRIUM, false, KIND_THING);
    }
};

// Runs a world that cannot be built; returns the message of what escaped Run.
template <typename World>
std::string StartUpFailure() {
    auto io = std::make_unique<ScriptedIOManager>(std::vector<std::string>{"1"});
    const ScriptedIOManager& seen = *io;
    World world(std::move(io));
    std::string message;
    try {
        world.Run();
        ADD_FAILURE() << "the run did not stop";
    } catch (const std::invalid_argument& error) {
        message = error.what();
    }
    // The title comes before the world is built; the menu never shows.
    EXPECT_NE(seen.Output().find("*** Mondo di prova ***"), std::string::npos);
    EXPECT_EQ(seen.Output().find("Menu principale"), std::string::npos);
    EXPECT_TRUE(seen.LinesRead().empty());
    return message;
}

}  // namespace

TEST(EngineStartUp, AWordSharedByTwoTermsStopsTheRun) {
    EXPECT_EQ(StartUpFailure<SharedWordWorld>(), "Item already present in StringMap");
}

TEST(EngineStartUp, AnIgnorableWordRegisteredTwiceStopsTheRun) {
    EXPECT_EQ(StartUpFailure<SharedIgnorableWorld>(), "Item already present in StringSet: PER");
}

TEST(EngineStartUp, ADuplicateIdStopsTheRun) {
    EXPECT_EQ(StartUpFailure<DuplicateObjectWorld>(), "Item already present in IntegerMap");
}
