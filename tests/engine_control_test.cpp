/*
 * Plays scripted sessions against TestWorld to check the engine's control flow: the main menu,
 * quit and restart confirmations, death, victory, waiting, the instruction and licence pages. In
 * each transcript, lines after "> " are typed input and the other lines are expected output; lines
 * starting with "!" name text that must not appear. Some tests go on to inspect the played game,
 * its output, its pauses or its saved state. FreshGameState provides the state that a restart or a
 * new game after death must match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/EngineTestWorld.h"

using namespace ternorbis;

namespace {

// The prompt that closes a run; several tests check that the output ends with it.
const char* const CONTINUE = "Premi <INVIO> per continuare.\n";

// What a new game looks like right after its prologue.
std::string FreshGameState() {
    // Saved state after choosing menu entry 1, used as the baseline that restarting or replaying
    // after death must reproduce.
    return StateAfter("> 1\n");
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size check comes first so the subtraction below cannot wrap around for a text shorter
    // than its ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// A quit or restart answered no changes nothing of the game: the bell set to ring two turns on
// rings only after two more commands, and taking one move back takes back the ringing.
TEST(EngineControl, QuitOrRestartAnsweredNoLetsNoTimePass) {
    // An answer that is neither yes nor no, such as "forse", only repeats the question. After "n"
    // the location is shown again, with no bell and no goodbye.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > suona
        > fine
        Sei sicuro di voler uscire? (S/N) :\s
        > forse
        Sei sicuro di voler uscire? (S/N) :\s
        > n
        \nSei nell'atrio.\n
        !DRIN
        !Ciao
        > ricomincia
        > n
        !DRIN
        > canta
        Non ci provare
        DRIN!
        > annulla
        Annullato: canta.
        > canta
        DRIN!
    )");
}

TEST(EngineControl, QuitAnsweredYesSaysGoodbyeAndEndsAfterEnter) {
    // PlayTranscript returns the failed expectations together with the IO and the game, so later
    // checks can look at the final state.
    const auto played = PlayTranscript<TestWorld>(R"(
        > 1
        > suona
        > basta
        > si
        Ciao!\nPremi <INVIO> per continuare.\n
        >
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_TRUE(EndsWith(played.io->Output(), std::string("Ciao!\n") + CONTINUE));
    // The bell's timer still reads 1, so the confirmed quit ended the run without letting another
    // turn tick it.
    EXPECT_EQ(played.game->GetTimer(TestWorld::BELL).Get(), 1);
}

TEST(EngineControl, RestartConfirmedGoesBackToTheMenuAndTheInitialWorld) {
    const auto played = PlayTranscript<TestWorld>(R"(
        > 1
        > prendi chiave
        > n
        > accendi forno
        > suona
        > ricomincia
        Sei sicuro di voler ricominciare da capo? (S/N) :\s
        > no
        \nSei in cucina, accanto al forno acceso.\n
        > riparti
        > Si
        !Ciao
        !DRIN
        Menu principale:
        > 1
        Ti svegli in un luogo sconosciuto.\n\nSei in un atrio ampio e luminoso.
        Vedo una chiave.\nVedo una porta.\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // The reply to the confirmation is the menu and nothing before it.
    const auto& marks = played.io->ReadMarks();
    // Output from the position recorded at the next-to-last read, the answer "Si", onward: it must
    // begin with the menu.
    const std::string afterYes = played.io->Output().substr(marks[marks.size() - 2]);
    EXPECT_EQ(afterYes.rfind("Menu principale:", 0), 0u) << afterYes;
    // The confirmed restart discards the key, the lit oven and the bell, and the new game saves
    // exactly like a fresh one.
    EXPECT_EQ(SavedState(*played.game), FreshGameState());
}

TEST(EngineControl, AfterDeathTheWorldCanBePlayedAgainFromTheStart) {
    // Moves and timer settings leading to the fatal jump. The unclear answer "boh" repeats the
    // play-again question before "s" returns to the menu.
    const auto played = PlayTranscript<TestWorld>(R"(
        > 1
        > prendi chiave
        > n
        > accendi forno
        > s
        > suona
        > e
        > salta
        Salti nel pozzo e precipiti nel buio.\nSei morto.\nScrivi ANNULLA per ritirare la mossa fatale.\nVuoi giocare ancora? (S/N)\s
        > boh
        Vuoi giocare ancora? (S/N)\s
        > s
        Menu principale:
        > 1
        \nSei in un atrio ampio e luminoso.
        Vedo una chiave.
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(SavedState(*played.game), FreshGameState());
}

TEST(EngineControl, AfterDeathAnsweringNoEndsTheRun) {
    const auto played = PlayTranscript<TestWorld>(R"(
        > 1
        > innesca
        > n
        Premi <INVIO> per continuare.\n
        >
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // Answering no to playing again ends right after the question, with only the closing prompt
    // and no menu.
    EXPECT_TRUE(EndsWith(played.io->Output(), std::string("(S/N) ") + CONTINUE));
}

TEST(EngineControl, VictoryEndsTheRunWithoutAskingToPlayAgain) {
    const auto played = PlayTranscript<TestWorld>(R"(
        > 1
        > prendi chiave
        > apri la porta
        Apri la porta ed esci all'aperto.\nHai vinto!\nPremi <INVIO> per continuare.\n
        !Vuoi giocare ancora
        >
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_TRUE(EndsWith(played.io->Output(), std::string("Hai vinto!\n") + CONTINUE));
}

TEST(EngineControl, WaitingShowsFiftyDotsOverTenSecondsAndIsOneTurn) {
    const auto played = PlayTranscript<TestWorld>(R"(
        > 1
        > suona
        > aspetta
        Agli ordini!\n..................................................\nDRIN!
        !...................................................
        \nSei nell'atrio.\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // Ten one-second pauses for the fifty dots. The 51-dot line in the transcript must not appear,
    // which pins the count at exactly fifty.
    EXPECT_EQ(played.io->Pauses(), std::vector<int>(10, 1));
    // One tick after firing would have stopped it.
    EXPECT_EQ(played.game->GetTimer(TestWorld::BELL).Get(), 0);
}

TEST(EngineMenu, InvalidAndNonNumericChoices) {
    // Out-of-range numbers give an error followed by the menu again. Non-numeric text gives only a
    // hint and the prompt. Trailing words after a valid number are ignored.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        Scelta  >\s
        > 7
        Scelta non valida.\nMenu principale:\n  1 - Inizia nuova partita.\n
        Istruzioni del gioco.\nScelta  >\s
        # Not a number: a hint, and the question again.
        > abc
        Scrivi il numero di una voce del menu, da 1 a 4.\nScelta  >\s
        !Menu principale
        !Scelta non valida
        > 0
        Scelta non valida.\n
        > -1
        Scelta non valida.\n
        > 5
        Scelta non valida.\n
        > 1 extra words
        Ti svegli in un luogo sconosciuto.
        \nSei in un atrio ampio e luminoso.
    )");
}

// A player who types only a question mark is told where the instructions are, at no cost.
TEST(EngineMenu, AQuestionMarkAtTheCommandPromptPointsToTheInstructions) {
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > suona
        > ?
        Scrivi ISTRUZIONI per sapere come si gioca.\n\nSei nell'atrio.\n
        !Eh?!?
        !DRIN
        > canta
        DRIN!
    )");
}

// Two licence pages, each ending with the continue prompt, and the menu returns only after the
// second Enter.
TEST(EngineMenu, LicencePages) {
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 3
        Ternorbis
        Copyright
        Premi <INVIO> per continuare.\n
        !General Public License
        >
        GNU General Public License
        LICENSE
        Premi <INVIO> per continuare.\n
        !Menu principale
        >
        Menu principale:
        > 1
        Ti svegli in un luogo sconosciuto.
    )");
}

TEST(EngineMenu, InstructionPagesOneAtATime) {
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 4
        Il gioco non fa differenza tra maiuscolo e minuscolo;
        NORD
        SUD
        EST
        OVEST
        ALTO
        BASSO
        VAI
        Premi <INVIO> per continuare.\n
        !--- Comandi ---
        >
        --- Comandi ---
        GUARDA LA CHIAVE
        PRENDI IL BASTONE
        POSA LA BOMBA
        INVENTARIO
        APRI LA PORTA
        PARLA CON IL PAZZO
        Premi <INVIO> per continuare.\n
        !--- Comandi abbreviati ---
        >
        --- Comandi abbreviati ---
        SALVA
        CARICA
        RICOMINCIA
        FINE
        ISTRUZIONI
        Premi <INVIO> per continuare.\n
        !--- Consigli
        >
        --- Consigli
        Premi <INVIO> per continuare.\n
        !Menu principale
        >
        Menu principale:
    )");
}

TEST(EngineMenu, InstructionsDuringPlayCostNoTime) {
    // Four instruction pages are paged through twice, through both commands. The bell stays silent
    // until "canta", which shows the instruction commands used no turns.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > suona
        > istruzioni
        Il gioco non fa differenza tra maiuscolo e minuscolo;
        >
        --- Comandi ---
        >
        --- Comandi abbreviati ---
        >
        --- Consigli
        >
        \nSei nell'atrio.\n
        !DRIN
        > aiuto
        Il gioco non fa differenza
        >
        >
        >
        >
        \nSei nell'atrio.\n
        !DRIN
        > canta
        DRIN!
    )");
}
