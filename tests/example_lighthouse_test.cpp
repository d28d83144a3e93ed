#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "examples/Lighthouse.h"
#include "tests/Transcript.h"

using namespace ternorbis;

namespace {

// The example game won by the shortest road. The same lines, without the expected replies, are
// piped into the example built against an installed engine by cli_install.sh.
const char* const WALKTHROUGH = R"(
    # Ternorbis Beta
    === IL FARO ===
    Menu principale:
    > 1
    E' una notte di tempesta.
    Premi <INVIO> per continuare.
    >
    Sei nella casetta del guardiano del faro
    Vedo una scatola di fiammiferi.\nVedo un biglietto.\n
    > leggi il biglietto
    Accendi il faro!
    > prendi i fiammiferi
    Fatto.
    > e
    Sei ai piedi del faro, sferzato dalla pioggia.
    > a
    Sali di corsa i centoventi gradini
    Sei nella lanterna, in cima al faro.
    Vedo una grande lampada.\n
    > accendi la lampada con i fiammiferi
    Accendi la lampada: un fascio di luce
    Hai vinto!\nPremi <INVIO> per continuare.\n
    !sempre piu' vicine
    >
)";

}  // namespace

TEST(LighthouseExample, WalkthroughLightsTheLampAndWins) {
    EXPECT_TRANSCRIPT(Lighthouse, WALKTHROUGH);
}

TEST(LighthouseExample, TheLinesPipedIntoTheInstalledExampleAreTheOnesPlayedHere) {
    const std::vector<std::string> piped =
        ReadLines(BITMANCER_TEST_DATA "/lighthouse-walkthrough.txt");
    ASSERT_FALSE(piped.empty());
    EXPECT_EQ(piped, Transcript(WALKTHROUGH).TypedLines());
}

TEST(LighthouseExample, TheLampNeedsTheMatchesAndWastedMatchesAreGone) {
    EXPECT_TRANSCRIPT(Lighthouse, R"(
        > 1
        >
        > accendi
        Che cosa vuoi accendere?
        > accendi il biglietto
        Non mi sembra il caso.
        > e
        > a
        > accendi la lampada
        Con che cosa?
        !Hai vinto
    )");
    EXPECT_TRANSCRIPT(Lighthouse, R"(
        > 1
        >
        > prendi i fiammiferi
        > accendi i fiammiferi
        Che spreco!
        > accendi i fiammiferi
        Che spreco!
        > accendi i fiammiferi
        Che spreco!
        > accendi i fiammiferi
        La scatola e' vuota
        > e
        > a
        > accendi la lampada
        La scatola e' vuota
        !Hai vinto
    )");
}

// The ship's timer starts with each new game: warnings in its last three turns, then the end.
TEST(LighthouseExample, TheShipReachesTheRocksAfterTenTurnsInEveryGame) {
    std::string dawdling;
    for (int turn = 1; turn <= 6; ++turn) {
        dawdling += "> g\n!sempre piu' vicine\n";
    }
    dawdling += "> g\nAl largo, le luci della nave sono sempre piu' vicine agli scogli!\n";
    dawdling += "> g\n> g\n!boato\n";
    dawdling += R"(
        > g
        Un boato terribile: la nave si e' schiantata sugli scogli.\n
        La nave e' perduta
        Vuoi giocare ancora? (S/N)
    )";
    EXPECT_TRANSCRIPT(Lighthouse, "> 1\n>\n" + dawdling + "> s\n> 1\n>\n" + dawdling + "> n\n");
}

// What the example registers besides its puzzle: a reply in its own words, a handler given the
// object named, and a shorter wait.
TEST(LighthouseExample, ItsOwnRepliesAndShorterWait) {
    const auto played = PlayTranscript<Lighthouse>(R"(
        > 1
        >
        > accendi il tavolino
        Il vento si porta via la parola 'TAVOLINO'.
        !Non conosco
        > accendi il biglietto
        Accendere un biglietto? Non mi sembra il caso.
        > aspetta
        Agli ordini!\n...............\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(played.io->Pauses(), (std::vector<int>{1, 1, 1}));
}
