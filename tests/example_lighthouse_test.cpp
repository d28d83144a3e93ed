#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "examples/Lighthouse.h"
#include "tests/Transcript.h"

using namespace ternorbis;

namespace {

// The example game won through all the world model gives it: the cupboard, the locked door,
// the dark stairwell and the two lamps, with the two ways a player is stopped on the road. The
// same lines, without the expected replies, are piped into the example built against an
// installed engine by cli_install.sh.
const char* const WALKTHROUGH = R"(
    # Ternorbis Beta
    === IL FARO ===
    Menu principale:
    > 1
    E' una notte di tempesta.
    Premi <INVIO> per continuare.
    >
    Sei nella casetta del guardiano del faro
    dove si alza il faro.\nSul tavolo vedi: un biglietto e una piccola lampada.\n
    !Vedo
    !credenza vedi
    > leggi il biglietto
    La chiave e' nella credenza.
    > apri la credenza
    Apri la credenza.\nNella credenza vedi: una scatola di fiammiferi e una grossa chiave.\n
    > prendi la scatola di fiammiferi
    Fatto.
    Nella credenza vedi: una grossa chiave.\n
    > prendi la chiave
    Fatto.
    !Nella credenza
    > prendi la piccola lampada
    Fatto.
    Sul tavolo vedi: un biglietto.\n
    > e
    Sei ai piedi del faro, sferzato dalla pioggia.
    > n
    Prima devi aprire la porta di ferro.
    > apri la porta con la chiave
    Con un clic, sblocchi la porta di ferro.\nApri la porta di ferro.\n
    > n
    E' buio pesto: senti solo il vento che ulula.
    !Sei dentro
    > a
    Su per la scala, al buio? Ti romperesti l'osso del collo.
    > accendi la lampada
    la piccola lampada si\naccende
    Sei dentro il faro, dove una scala a chiocciola
    !Quale intendi
    > a
    Sali di corsa i centoventi gradini
    Sei in cima al faro. Tutto intorno, vetri rigati di pioggia
    Vedo una grande lampada.\n
    > accendi la lampada con i fiammiferi
    Quale intendi: la grande lampada o la piccola lampada?
    > grande
    Accendi la grande lampada: un fascio di luce
    Hai vinto!\nPremi <INVIO> per continuare.\n
    !sempre piu' vicine
    >
)";

}  // namespace

TEST(LighthouseExample, WalkthroughThroughTheDoorAndTheDarkLightsTheLampAndWins) {
    EXPECT_TRANSCRIPT(Lighthouse, WALKTHROUGH);
}

TEST(LighthouseExample, TheLinesPipedIntoTheInstalledExampleAreTheOnesPlayedHere) {
    const std::vector<std::string> piped =
        ReadLines(BITMANCER_TEST_DATA "/lighthouse-walkthrough.txt");
    ASSERT_FALSE(piped.empty());
    EXPECT_EQ(piped, Transcript(WALKTHROUGH).TypedLines());
}

// Each lamp takes a match, from a box at hand: lighting with anything else, or with the matches
// left behind or wasted, lights nothing.
TEST(LighthouseExample, TheLampsNeedTheMatchesAndWastedMatchesAreGone) {
    EXPECT_TRANSCRIPT(Lighthouse, R"(
        > 1
        >
        > prendi la lampada
        > accendi
        Che cosa vuoi accendere?
        > accendi la lampada con il biglietto
        Non mi sembra il caso.
        > accendi la lampada
        Con che cosa?
        > apri la credenza
        > accendi la lampada con i fiammiferi
        la piccola lampada si\naccende
        > accendi la lampada
        E' gia' accesa
        !fiammifero
    )");
    EXPECT_TRANSCRIPT(Lighthouse, R"(
        > 1
        >
        > apri la credenza
        > prendi i fiammiferi
        > accendi i fiammiferi
        Che spreco!
        > accendi i fiammiferi
        Che spreco!
        > accendi i fiammiferi
        Che spreco!
        > accendi i fiammiferi
        La scatola e' vuota
        > accendi la piccola lampada
        La scatola e' vuota
        !si\naccende
    )");
}

// The ship's timer starts with each new game: warnings in its last three turns, then the end.
TEST(LighthouseExample, TheShipReachesTheRocksInEveryGame) {
    std::string dawdling;
    for (int turn = 1; turn <= LighthouseIds::TURNS_BEFORE_THE_SHIP - 4; ++turn) {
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
