/*
 * Exercises the whole run of a Bitmancer game through scripted input: the title screen, the exact
 * saved form of a new game, the prologue's stops, a new game after a death, and the full winning
 * walkthrough with its timed pauses. The walkthrough's typed lines must also match the data file
 * that is piped into the real program. One test plays a probe script on a fresh game and again
 * after runs that ended in four different ways, then requires the same output and the same written
 * state from both. A fixture with a temporary directory covers saving, refusing to overwrite,
 * cancelling and loading, and checks that a save file holds exactly what WriteState writes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/Bitmancer.h"
#include "tests/BitmancerRoads.h"
#include "tests/Transcript.h"

using namespace ternorbis;

namespace {

// The whole game, won by the shortest road. The same lines, without the expected replies, are
// piped into the real program by cli_walkthrough.sh.
const char* const WALKTHROUGH = R"(
    ---        BITMANCER MANSION            ---
    Menu principale:
    > 1
    - ... dunque, te la senti di accettare la missione?\n\nDi colpo apri gli occhi
    Premi <INVIO> per continuare.
    >
    - Certo che accetto!
    >
    - Bene, buona fortuna!
    >
    - Teletrasporto, no?
    il nostro am...\n- Aspetti, eccellenza, mi puo' rispiegare la miss...\nPremi <INVIO>
    >
    *ZOT!*\n\n
    >
    \nL'atrio della villa e' veramente immenso.
    Vedo un ficus.\nVedo un cane.\nVedo un portale.\n

    # The chicken in the wardrobe hides the key of the study.
    > n
    Una squallida dispensa, o sgabuzzino che dir si voglia.\nVedo un armadio.\n
    > apri armadio
    Dentro l'armadio c'e' un pollo!\n
    Vedo un pollo.\nVedo un armadio aperto.\n
    > prendi pollo
    Fatto.\n
    > s
    > s
    Ti trovi in una cucina di modeste dimensioni.
    > cucina pollo
    Dando prova di grande abilita' culinaria, prepari un ottimo pollo arrosto...\n
    Vedo un pollo che sta cuocendo.\n
    > aspetta
    Agli ordini!\n..................................................\n*Ding!*\nIl pollo e' pronto!\n
    Vedo un pollo arrosto.\n
    > mangia pollo
    Mangi il pollo, e di gusto pure!!!\nPremi <INVIO> per continuare.\n
    >
    Un momento! C'e' qualcosa dentro il pollo! Una chiave!\n
    Vedo una chiave.\n
    > prendi chiave
    Fatto.\n

    # The second phrase is carved on the ficus's pot.
    > n
    > guarda ficus
    E' una normalissima pianta di ficus.\nSul vaso sono incise delle parole arcane:\n\tLOGICIEL LIBRE\n

    # Upstairs the key opens the study, where the revolver and the first phrase wait.
    > a
    Sei in un pianerottolo. A nord c'e' una porta con scritto 'Studio'.\nVedo una porta.\n
    > apri porta
    Adesso e' aperta!\n
    > n
    Non ci sono dubbi, sei nello studio.
    Vedo un libro.\nVedo una rivoltella.\n
    > prendi pistola
    Ma chi e' quel pazzo che lascia una pistola carica in bella vista\nsu una scrivania?\n
    \nHai la pistola in pugno.\n
    > leggi libro
    Una pagina ti colpisce: rappresenta un uomo con lunghi e disordinati capelli\n
    Sotto c'e' scritto, in caratteri gotici:\n\tGNU IS NOT UNIX\nChissa' che cosa significa...\n

    # The dog must not see the revolver: it goes into a pocket before the way down.
    > riponi pistola
    Ok.
    !Hai la pistola in pugno.
    > s
    > b
    \nSei nell'atrio.\n
    > accarezza cane
    Ti avvicini al cane per accarezzarlo... e lui...\n
    >
    ... apprezza le coccole, scodinzola e fa le feste!\n
    >
    Per ringraziarti, il cane si avvicina al portale, ed emette\ndegli strani guaiti.\n
    >
    ... improvvisamente il portale si apre!\n
    >
    Vedo un portale aperto.\n
    > o
    Questo doveva essere un tempo un salone sontuoso
    Vedo una cella.\n

    # The first phrase springs the trap: this is turn T.
    > gnu is not unix
    Pronunci solennemente l'incantesimo...\nNon succede niente. Forse non e' il luogo adatto.\n
    Un momento... cos'era quel rumore alle tue spalle?\nPremi <INVIO>
    >
    Il portale si e' chiuso!\nSEI IN TRAPPOLA!\n
    >
    \nE' una tua impressione o la stanza sta diventando piu' buia?\n
    > nasconditi dietro il paravento
    Ti aspettavi chissa' che cosa
    \nSenti un verso raccapricciante, forse viene dalla cella!\n
    > estrai pistola
    Dove hai messo la pistola? Non ricordi piu' in quale tasca...\n
    >
    \nHai la pistola in pugno.\n
    \nLa tensione sale. Non capisci cosa sta per accadere...\n... capisci solo che sei in pericolo!\n

    # At the end of T+3 the monsters come out.
    > guarda
    \nSenti il fragore della porta della cella che si schianta.\n
    \nPassi pesanti echeggiano nella stanza, dietro il paravento...\n
    >
    Una voce viscida miagola qualcosa come:\n- Sorgi alla vita, ZAROVIDEZO !!!\n
    >
    Ti trovi dietro al paravento.
    > esci
    Balzi fuori all'improvviso dal tuo nascondiglio
    >
    Un gigantesco pinguino mutante avanza
    >
    ... lo RIDIDOVA !!!\n
    >
    Vedo lo Rididova.\nVedo Zarovidezo il pinguino.\n
    > spara al rididova
    Premi il grilletto. Un violento sparo echeggia nella stanza...\n
    >
    Lo Rididova, colto di sorpresa, cade al suolo in una pozza di sangue...\n
    >
    ... tenta di rialzarsi... ci riesce
    >
    Ma gli spari un'altra volta, e stavolta muore sul serio.\n
    >
    Vedo Zarovidezo il pinguino.\n
    !Vedo lo Rididova.
    > logiciel libre
    Pronunci solennemente l'incantesimo...\nImprovvisamente l'enorme pinguino arresta la sua avanzata.\n
    Zarovidezo inizia a trasformarsi...\nsembra quasi che stia diventando un pinguino normale...\n
    >
    Incredibile! Ma e' il tuo caro amico Tux, il pinguino volante,\ncompagno di mille avventure!\n
    >
    Con la sua grande forza, Tux abbatte il portale
    >
    \nIl gioco e' finito: congratulazioni, hai vinto!\nPremi <INVIO> per continuare.\n
    >
)";

}  // namespace

// With an empty script, the header and banner must still come out, in this order and next to each
// other, before any input is read.
TEST(BitmancerStart, TitleBannerFramesEveryLineInFortyThreeCharacters) {
    const auto played = PlayTranscript<Bitmancer>("");
    const std::string output = played.io->Output();
    const std::string header = "# Ternorbis Beta - Interactive Fiction System\n\n\n";
    const std::string banner =
        "---                                     ---\n"
        "---        BITMANCER MANSION            ---\n"
        "---             ovvero                  ---\n"
        "---   ALLA CACCIA DEL CODICE SMARRITO   ---\n"
        "---                                     ---\n"
        "Versione Beta\n";
    const auto start = output.find(header + banner);
    ASSERT_NE(start, std::string::npos) << output;

    std::istringstream lines(banner);
    std::string line;
    while (std::getline(lines, line)) {
        // An rfind from position 0 can match only at the start, so this tests "starts with ---".
        // The "Versione Beta" line is therefore exempt from the 43-character width.
        if (line.rfind("---", 0) == 0) {
            EXPECT_EQ(line.size(), 43u) << line;
        }
    }
    // One credits line, two empty lines, then the engine's menu.
    const std::string rest = output.substr(start + header.size() + banner.size());
    // The credits line must hold at least one character. After it, the 20 characters compared are
    // three newlines (the credits' own end plus two empty lines) followed by "Menu principale:"
    // (16 characters) and its newline: 3 + 16 + 1 = 20.
    const auto creditsEnd = rest.find('\n');
    ASSERT_NE(creditsEnd, std::string::npos);
    EXPECT_GT(creditsEnd, 0u);
    EXPECT_EQ(rest.substr(creditsEnd, 20), "\n\n\nMenu principale:\n") << rest;
}

// The expected text has 33 lines. Three lines come first. Then come four groups, each opened by a
// count followed by that many lines: 4, 12, 7 and 3. That gives 3 + 5 + 13 + 8 + 4 = 33. Any
// change to a new game's world or to WriteState's layout shows up here.
TEST(BitmancerStart, InitialStateHoldsTheThirtyThreeLinesOfANewGame) {
    const auto played = PlayTranscript<Bitmancer>("");
    std::ostringstream state;
    played.game->WriteState(state);
    EXPECT_EQ(state.str(),
              "0\n0\n"
              "0\n"
              "4\n0\n0\n0\n0\n"
              "12\n"
              "1 -3\n1 204\n1 204\n1 -3\n1 610\n1 204\n1 609\n1 611\n1 611\n1 -3\n1 -3\n1 612\n"
              "7\n1 0\n1 0\n1 0\n1 0\n1 0\n1 0\n1 0\n"
              "3\n-1\n-1\n-1\n");
}

// After each Enter, only the next speech may appear. Each "!" line names text of the following
// step, which must not show up early.
TEST(BitmancerStart, PrologueStopsFiveTimesAndWakesThePlayerInTheAtrium) {
    const auto played = PlayTranscript<Bitmancer>(R"(
        > 1
        \n----------------------------------------------------------------------\n
        - ... dunque, te la senti di accettare la missione?\n\nDi colpo apri gli occhi
        !Certo che accetto
        >
        - Certo che accetto!
        !Bene, buona fortuna
        >
        - Bene, buona fortuna!
        !Teletrasporto
        >
        - Teletrasporto, no?
        !ZOT
        >
        *ZOT!*\n\n
        !L'atrio della villa
        >
        \nL'atrio della villa e' veramente immenso.
        Cosa devo fare?
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // The prologue's stops all wait for Enter, so no timed pause may be recorded.
    EXPECT_TRUE(played.io->Pauses().empty());
}

// The player dies by leaving the villa while holding the chicken. The second new game must start
// from the original world: an empty inventory, and a closed wardrobe in the pantry with no chicken
// in view.
TEST(BitmancerStart, NewGameAfterADeathReplaysThePrologueInTheWorldOfTheFirstStart) {
    EXPECT_TRANSCRIPT(Bitmancer, R"(
        > 1
        >
        >
        >
        >
        >
        > n
        > apri armadio
        > prendi pollo
        > s
        > e
        Vuoi davvero uscire dalla villa? (S/N)
        > s
        Sei morto.
        Vuoi giocare ancora? (S/N)\s
        > s
        Menu principale:
        > 1
        - ... dunque, te la senti di accettare la missione?
        >
        >
        >
        >
        >
        \nL'atrio della villa e' veramente immenso.
        > inventario
        Possiedi:\n- Un bel nulla.\n
        > n
        Una squallida dispensa, o sgabuzzino che dir si voglia.\nVedo un armadio.\n
        !un pollo
    )");
}

TEST(BitmancerWalkthrough, WinsFromTheMenuToTheLastLine) {
    const auto played = PlayTranscript<Bitmancer>(WALKTHROUGH);
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(played.game->GetPlayState(), PlayState::Won);
    const std::string ending =
        "\nIl gioco e' finito: congratulazioni, hai vinto!\nPremi <INVIO> per continuare.\n";
    const std::string output = played.io->Output();
    // This guards the substr below, which would throw out_of_range on an output shorter than the
    // ending.
    ASSERT_GE(output.size(), ending.size());
    EXPECT_EQ(output.substr(output.size() - ending.size()), ending);
    // Ten seconds of waiting for the chicken, the first phrase's suspense, the second's.
    const std::vector<int> pauses = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 2};
    EXPECT_EQ(played.io->Pauses(), pauses);
}

// BITMANCER_TEST_DATA is joined to the file name by string-literal concatenation. Because the file
// must equal WALKTHROUGH's typed lines, any change to the walkthrough's input has to be made in
// walkthrough.txt as well.
TEST(BitmancerWalkthrough, TheLinesPipedIntoTheProgramAreTheOnesPlayedHere) {
    const std::vector<std::string> piped = ReadLines(BITMANCER_TEST_DATA "/walkthrough.txt");
    ASSERT_FALSE(piped.empty());
    EXPECT_EQ(piped, Transcript(WALKTHROUGH).TypedLines());
}

// Turns WriteState's output into a string, so that two games' whole states can be compared with a
// single equality.
std::string StateOf(const OrbisGame& game) {
    std::ostringstream out;
    game.WriteState(out);
    return out.str();
}

// A game run a second time must play exactly as a new one: whatever the first run left, in the
// world, the moves to take back or the commands remembered, is gone.
TEST(BitmancerStart, ARunAgainPlaysAsANewGameDoes) {
    // Lines that show what a run could inherit: a command to repeat or mend, an object for a
    // pronoun, a move to take back, places already seen, a timer under way.
    const std::vector<std::string> probe = {"1",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "ancora",
                                            "oops armadio",
                                            "prendilo",
                                            "annulla",
                                            "n",
                                            "apri armadio",
                                            "prendi pollo",
                                            "s",
                                            "s",
                                            "cucina pollo",
                                            "aspetta",
                                            "ancora",
                                            "annulla"};
    // Each earlier run leaves the game in a different place: after a win, partway through a script
    // after a take, an undo and an unknown word, at the question about leaving the villa, and
    // after quitting from the menu with option 4 and a yes.
    const struct {
        const char* name;
        std::string earlier;
    } runs[] = {
        {"won", WALKTHROUGH},
        {"cut short in the study", IN_THE_STUDY + "> prendi libro\n> annulla\n> x"},
        {"cut short at a question", RAW_CHICKEN_IN_THE_KITCHEN + "> e\n"},
        {"quit from the menu", "> 4\n> s\n"},
    };
    auto freshIO = std::make_unique<ScriptedIOManager>(probe);
    // The reference is taken before the unique_ptr is moved into the game, because freshIO is null
    // after the move while the manager itself lives on inside fresh.
    const ScriptedIOManager& freshOutput = *freshIO;
    Bitmancer fresh(std::move(freshIO));
    fresh.Run();
    for (const auto& run : runs) {
        auto played = PlayTranscript<Bitmancer>(run.earlier);
        // The probe is fed in again over the same game object. For the outputs to compare equal,
        // the recorded output must hold only this second run.
        played.io->StartOver(probe);
        played.game->Run();
        EXPECT_EQ(played.io->Output(), freshOutput.Output()) << run.name;
        // The states are compared as well as the text, which catches leftovers that never show in
        // a reply.
        EXPECT_EQ(StateOf(*played.game), StateOf(fresh)) << run.name;
    }
}

// A player's directory with a notes file in it, gone when the test ends.
class BitmancerSaves : public testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer of a non-const string.
    // It returns null on failure, and the assertion then ends the test before any file is written.
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bitmancer-saves-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The temporary stream writes NOTES and closes at the end of this statement, so the file
        // is complete before the test body runs.
        std::ofstream(PathOf("appunti"), std::ios::binary) << NOTES;
    }
    // remove_all deletes the directory along with the notes and every save the test wrote into it.
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }
    // The file is read in binary mode into a string, so the bytes are compared exactly, with no
    // newline conversion.
    std::string Read(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The notes content is checked again at the end of the test, to prove that refusing to replace
    // the file left it untouched.
    static constexpr const char* NOTES = "Il pollo va cotto a lungo.\n";
    std::filesystem::path dir;
};

// The script runs through these steps: an empty name cancels; an existing file asks first and "no"
// keeps it; a name with spaces around it is saved under the path alone; a second save to the same
// file asks and "s" confirms; the next "s" walks south; blank input cancels loading; loading
// brings back the opened wardrobe and the chicken in the inventory.
TEST_F(BitmancerSaves, SavingSaysWhereAsksBeforeReplacingAndCanBeCalledOff) {
    // This is an ordinary literal, so the double backslash produces the same two characters, a
    // backslash and an s, that the raw scripts write at the end of a question.
    const std::string replace = "esiste gia'. Vuoi sostituirlo? (S/N)\\s";
    const auto played = PlayTranscript<Bitmancer>(R"(
        > 1
        >
        >
        >
        >
        >
        > salva
        >
        Salvataggio annullato.\n\nSei nell'atrio.\n
        > n
        > apri armadio
        > salva
        >  )" + PathOf("appunti") + R"(
        Il file ")" + PathOf("appunti") + "\" " + replace +
                                                  R"(
        > no
        La partita non e' stata salvata.\n\nSei nella dispensa.\n
        > salva
        > )" + PathOf("dispensa") + "  " + R"(
        Partita salvata nel file ")" + PathOf("dispensa") +
                                                  R"(".\n\nSei nella dispensa.\n
        > prendi pollo
        > salva
        > )" + PathOf("dispensa") + R"(
        )" + replace + R"(
        > s
        Partita salvata nel file ")" + PathOf("dispensa") +
                                                  R"(".\n
        > s
        > carica
        >)" + "   " + R"(
        Caricamento annullato.\n\nSei nell'atrio.\n
        > carica
        > )" + PathOf("dispensa") + R"(
        \nSei nella dispensa.\nVedo un armadio aperto.\n
        !Vedo un pollo
        > i
        - un pollo
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(Read("appunti"), NOTES);
    std::ostringstream state;
    played.game->WriteState(state);
    // The game's last change of state was loading that same file, so its state now must equal the
    // file byte for byte.
    EXPECT_EQ(Read("dispensa"), state.str());
}
