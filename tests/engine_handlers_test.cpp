/*
 * Checks that a world can answer commands and timers purely through handlers registered with
 * Actions(), one of each form, while the standard verbs still work. It also checks that
 * world-building mistakes are reported. Transcripts drive RegisteredWorld through shaking,
 * pulling, moving and the alarm that wins the game. Two further worlds check that a missing
 * starting state and negative wait seconds are rejected with messages naming the fault.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>
#include <ternorbis/engine/World.h>
#include "tests/Thrown.h"
#include "tests/Transcript.h"

using namespace ternorbis;

namespace {

// A world whose actions and timer handlers are all registered with the engine, every kind of
// handler once: it overrides neither ExecuteCommand nor OnTimer.
class RegisteredWorld : public OrbisGame {
public:
    enum { HALL = 1, CELLAR = 2 };
    enum { BOX = 101, COIN = 102, LEVER = 103 };
    enum { STATE_OPEN = 2 };
    enum { SHAKE = 120, PULL_ALL = 121 };
    enum { ALARM = 1 };
    enum { SHAKES = 1 };

    explicit RegisteredWorld(std::unique_ptr<IOManager> io) : OrbisGame(std::move(io)) {}

protected:
    void ShowPrologue() override { MoveTo(HALL); }

    void BuildWorld(WorldTables& world) override {
        SetupStandardVocabulary(world);
        world.AddTerm(BOX, "scatola");
        world.AddTerm(COIN, "moneta");
        world.AddTerm(LEVER, "leva");
        world.AddTerm(SHAKE, "scuoti");
        // The last exit slot of the hall leads to the cellar, which the transcript reaches with
        // "b"; the cellar's next-to-last slot leads back.
        world.AddLocation(HALL, "Sei nella sala.", "", 0, 0, 0, 0, 0, CELLAR);
        world.AddLocation(CELLAR, "Sei in cantina.", "", 0, 0, 0, 0, HALL, 0);
        // The box starts open: its open state is added after it.
        world.AddObject(BOX, "una scatola", "Una scatola di latta.", HALL, false, KIND_THING,
                        STATE_OPEN);
        world.AddObjectState(BOX, STATE_OPEN, "una scatola aperta", "E' aperta e vuota.");
        world.AddObject(COIN, "una moneta", "Una moneta d'oro.", HALL, false, KIND_THING);
        world.AddObject(LEVER, "una leva", "Una leva arrugginita.", CELLAR, true, KIND_PLAIN);
        world.AddInt(SHAKES, 0);
        world.AddTimer(ALARM);
        // With two seconds the wait shows ten dots over two one-second pauses, against fifty dots
        // for ten seconds in the control tests.
        world.SetWaitSeconds(2);

        auto& actions = Actions();
        // A lambda with nothing to receive, and one given the command with its objects.
        actions.AddAction(ANYWHERE, {SHAKE}, [this] { GetIO()->Print("Scuoti l'aria.\n"); });
        // ANY_TERM accepts any object term, and the handler uses the matched object's short text.
        // Only this form counts shakes.
        actions.AddAction(ANYWHERE, {SHAKE, ANY_TERM}, [this](const Command& command) {
            ++GetInt(SHAKES);
            GetIO()->Print("Scuoti " + command.object->GetShortText() + ".\n");
        });
        // A member function of this class, and a fixed reply.
        actions.AddAction(CELLAR, {terms::PULL, LEVER}, &RegisteredWorld::PullLever);
        // The fixed reply applies only in the hall, for pulling any object there.
        actions.AddAction(HALL, {terms::PULL, ANY_TERM}, "Qui non c'e' niente da tirare.");
        // A handler given the game, as a free function would be.
        actions.AddTimerHandler(ALARM, [](OrbisGame& game) {
            game.GetIO()->Print("DRIIIN!\n");
            game.Win();
        });
    }

private:
    void PullLever() {
        GetIO()->Print("Clic. Da qualche parte parte un allarme.\n");
        // In the transcript the alarm fires after the next command, "guarda", and its handler ends
        // the game as won.
        GetTimer(ALARM).Set(2);
    }
};

TEST(EngineRegisteredHandlers, EveryKindOfHandlerAnswersWithoutOverridingTheDispatch) {
    const auto played = PlayTranscript<RegisteredWorld>(R"(
        > 1
        Vedo una scatola aperta.
        > scuoti
        Scuoti l'aria.
        > scuoti la moneta
        Scuoti una moneta.
        > tira la moneta
        Qui non c'e' niente da tirare.
        # Standard verbs still answer what no registered action does.
        > prendi la moneta
        Fatto.
        > b
        > tira la leva
        Clic.
        > guarda
        DRIIIN!
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(played.game->GetPlayState(), PlayState::Won);
    // Only "scuoti la moneta" reached the counting handler, so the count is 1.
    EXPECT_EQ(played.game->GetInt(RegisteredWorld::SHAKES), 1);
}

TEST(EngineRegisteredHandlers, WaitingPausesAsLongAsTheWorldSays) {
    const auto played = PlayTranscript<RegisteredWorld>(R"(
        > 1
        > aspetta
        Agli ordini!\n..........\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(played.io->Pauses(), (std::vector<int>{1, 1}));
}

// An object said to start in a state it never gets is a mistake of the world.
class MissingStartingState : public OrbisGame {
public:
    explicit MissingStartingState(std::unique_ptr<IOManager> io) : OrbisGame(std::move(io)) {}

protected:
    void BuildWorld(WorldTables& world) override {
        SetupStandardVocabulary(world);
        world.AddTerm(101, "scatola");
        world.AddLocation(1, "Sei nella sala.", "", 0, 0, 0, 0, 0, 0);
        // State 3 is given as the starting state, but no AddObjectState call ever adds it.
        world.AddObject(101, "una scatola", "", 1, false, KIND_THING, 3);
    }
};

TEST(EngineRegisteredHandlers, AStartingStateTheObjectLacksIsNamed) {
    EXPECT_EQ(
        ThrownMessage<std::invalid_argument>([] { PlayTranscript<MissingStartingState>("> 1\n"); }),
        "The world has 1 error:\nobject 101: starts in state 3, which it does not have");
    const std::string negative = ThrownMessage<std::invalid_argument>([] {
        World tables;
        // A negative wait is rejected at once, and the message contains the rejected value.
        WorldTables(tables).SetWaitSeconds(-1);
    });
    EXPECT_NE(negative.find("-1"), std::string::npos) << negative;
}

}  // namespace
