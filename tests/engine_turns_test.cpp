/*
 * Drives the test world through scripted transcripts to check the shape of each turn: the start-up
 * screen, when a location shows its long or its short text, movement through exits and through the
 * world's own hooks, which commands let time pass, and how timers fire and stop. Each transcript
 * mixes lines typed after '>' with the text expected in reply. Lines starting with '!' name text
 * that must stay out of the reply, and '#' lines are remarks. The last test puts in a console that
 * records each place it is shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/EngineTestWorld.h"

using namespace ternorbis;

TEST(EngineTurns, StartUpShowsHeaderTitleAndMenuBeforeAnythingIsRead) {
    const auto played = PlayTranscript<TestWorld>("");
    // std::string(25, '\n') builds the 25 newlines that start-up prints before the header, and the
    // whole screen is compared as one string, so any extra or missing line fails.
    EXPECT_EQ(played.io->Output(), std::string(25, '\n') +
                                       "# Ternorbis Beta - Interactive Fiction System\n\n\n"
                                       "*** Mondo di prova ***\n"
                                       "Menu principale:\n"
                                       "  1 - Inizia nuova partita.\n"
                                       "  2 - Carica partita salvata.\n"
                                       "  3 - Informazioni sulla licenza di Ternorbis.\n"
                                       "  4 - Istruzioni del gioco.\n"
                                       "Scelta  > "
                                       // The input ends here: the run leaves a fresh line.
                                       "\n");
}

TEST(EngineTurns, LongTextOnFirstVisitShortAfterwardsLongAgainAfterAStateChange) {
    // The kitchen shows its long text twice: on the first visit, and again after lighting the oven
    // puts it in another state. After that its short text becomes 'Sei in cucina, accanto al forno
    // acceso.'
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        Ti svegli in un luogo sconosciuto.\n\nSei in un atrio ampio e luminoso.
        Vedo una chiave.\nVedo una porta.\n\nCosa devo fare?\n
        > canta
        \nSei nell'atrio.\n
        !atrio ampio
        > n
        \nSei in una cucina polverosa; il forno e' spento.\nVedo un cuoco.\nVedo un forno.\n
        > canta
        \nSei in cucina.\n
        !polverosa
        > accendi il forno
        \nLa cucina si scalda al fuoco del forno acceso.\n
        Vedo un cuoco.\nVedo una torta.\nVedo un forno acceso.\n
        > canta
        \nSei in cucina, accanto al forno acceso.\n
        !si scalda
        # Looking shows the long text even once the location is known.
        > guarda
        La cucina si scalda al fuoco del forno acceso.\n
        > s
        \nSei nell'atrio.\n
        !atrio ampio
        # A location without a long text always shows its short text.
        > e
        \nSei in giardino.\n
        > guarda
        Non vedo niente di speciale.\n\nSei in giardino.\n
        > o
        > n
        \nSei in cucina, accanto al forno acceso.\n
        !si scalda
    )");
}

TEST(EngineTurns, MovementThroughExitsAndTheGamesOwnHook) {
    // Both the one-letter and the full direction words are tried, as 'a' and 'alto' or 'n' and
    // 'nord'. A move that fails repeats the short text of the place the player is still in.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        # The world overrides up in the atrium; the standard action runs the override.
        > a
        Il soffitto e' troppo alto per arrampicarti.\n
        !Di qui non puoi andare
        > alto
        Il soffitto e' troppo alto per arrampicarti.\n
        > ovest
        Di qui non puoi andare.\n\nSei nell'atrio.\n
        > est
        \nSei in giardino.\n
        # Elsewhere the override falls back on the exit, and there is none up here.
        > a
        Di qui non puoi andare.\n\nSei in giardino.\n
        !soffitto
        > n
        Di qui non puoi andare.\n\nSei in giardino.\n
        > o
        \nSei nell'atrio.\n
        > nord
        \nSei in una cucina polverosa
        > b
        Di qui non puoi andare.\n
        > sud
        \nSei nell'atrio.\n
    )");
}

TEST(EngineTurns, OnlyCommandsThatAreUnderstoodLetTimePass) {
    // 'suona' sets the bell going. Each rejected line after it must let no time pass, so the ring
    // comes only at the end of 'corri nord'.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > suona
        Il campanello comincia a ticchettare.\n
        !DRIN
        > xyzzy
        Non conosco il verbo 'XYZZY'.\n
        !DRIN
        > prendi la xyzzy
        Non conosco la parola 'XYZZY'.\n
        !DRIN
        > prendi felce
        FELCE? Qui non ne vedo.\n
        !DRIN
        # Understood but answered by no action: the turn still counts.
        > corri nord
        Non ho capito.\nDRIN! Il campanello squilla.\n
        > canta
        !DRIN
    )");
}

TEST(EngineTurns, TimersSetToOneFireAtTheEndOfTheSameTurnInIdOrder) {
    // The echo and the 'Tic.' both come after the command's own reply and before the location
    // text, so timers set to 1 reach 0 and fire within the turn that set them.
    const auto played = PlayTranscript<TestWorld>(R"(
        > 1
        > fischia
        Fischi forte.\nUn eco risponde al fischio.\nTic.\n\nSei nell'atrio.\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // The timer without a handler reached 0 too, silently.
    EXPECT_EQ(played.game->GetTimer(TestWorld::SILENT).Get(), 0);
}

TEST(EngineTurns, AHandlerThatEndsTheGameStopsTheTickOfLaterTimers) {
    const auto played = PlayTranscript<TestWorld>(R"(
        > 1
        > innesca
        Innesci la bomba.\nBUM! La bomba esplode.\nSei morto.\nScrivi ANNULLA per ritirare la mossa fatale.\nVuoi giocare ancora? (S/N)\s
        !Tic
        > n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // The bomb's handler ends the game, so TICK, later in id order, is left at 1 and its 'Tic'
    // never prints.
    EXPECT_EQ(played.game->GetTimer(TestWorld::BOMB).Get(), 0);
    EXPECT_EQ(played.game->GetTimer(TestWorld::TICK).Get(), 1);
}

TEST(EngineTurns, ATurnEndedByItsCommandDoesNotTickTheTimers) {
    const auto played = PlayTranscript<TestWorld>(R"(
        > 1
        > e
        > suona
        > salta
        Salti nel pozzo e precipiti nel buio.\nSei morto.\n
        !DRIN
        > n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // 'suona' leaves the bell at 1 after its own turn's tick. The fatal 'salta' ends the turn
    // before any tick, so the bell stays at 1 instead of reaching 0, and no DRIN shows.
    EXPECT_EQ(played.game->GetTimer(TestWorld::BELL).Get(), 1);
}

TEST(EngineTurns, HooksAroundTheDescription) {
    // The garden adds its cat line after the object list and before the prompt. Going north, the
    // chef's hook turns the player back before the turn, so only the atrium is described.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > e
        \nSei in giardino.\nVedo una felce.\nVedo un gatto.\nVedo un sasso.\nIl gatto ti osserva.\n\nCosa devo fare?\n
        > prendi sasso
        > o
        !Il gatto ti osserva
        # Turned away before the turn: the kitchen is neither described nor asked about.
        > n
        Il cuoco ti caccia fuori!\n\nSei nell'atrio.\n
        !cucina
    )");
}

// The console hears of a place when the player comes to it, and only then: a turn spent in
// the same place, or a move that goes nowhere, tells it nothing; a move taken back is a
// coming back. A console that says it shows no places hears of none after the first.
TEST(EngineTurns, TheConsoleIsShownEachPlaceThePlayerComesTo) {
    // Records every place the engine passes to ShowPlace and answers with the fixed showing flag,
    // which tells the engine whether this console shows places at all.
    class PlaceRecorder : public ScriptedIOManager {
    public:
        PlaceRecorder(std::vector<std::string> lines, bool showing)
            : ScriptedIOManager(std::move(lines)), showing(showing) {}
        bool ShowPlace(const std::string& place) override {
            places.push_back(place);
            return showing;
        }
        const bool showing;
        std::vector<std::string> places;
    };
    // Against the comings below: '1' brings the atrium, the first 'n' the kitchen, 's' the atrium,
    // and 'annulla' the kitchen again. 'canta', 'guarda', the second 'n' and 'e' add nothing.
    const std::vector<std::string> typed{"1", "canta", "n", "guarda", "n", "s", "annulla", "e"};
    const std::vector<std::string> comings{"Sei nell'atrio.", "Sei in cucina.", "Sei nell'atrio.",
                                           "Sei in cucina."};
    for (const bool showing : {true, false}) {
        auto io = std::make_unique<PlaceRecorder>(typed, showing);
        PlaceRecorder& recorder = *io;
        TestWorld game(std::move(io));
        game.Run();
        // With showing false only the first coming is expected, so told holds 1 of the 4; with
        // showing true it holds all 4.
        const std::vector<std::string> told(comings.begin(), comings.begin() + (showing ? 4 : 1));
        EXPECT_EQ(recorder.places, told) << (showing ? "showing" : "not showing");
    }
}
