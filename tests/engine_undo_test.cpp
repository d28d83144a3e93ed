/*
 * Checks the undo word through scripted play: what one step back restores, how far back it
 * reaches, which lines count as moves, how undo behaves after a death, and what clears the
 * history. Transcripts are built by joining raw strings with reply helpers such as TakenBack and
 * NOTHING_TO_TAKE_BACK. Many tests then compare the SavedState of the finished game with
 * StateAfter a shorter script, so a step back must equal the world one move earlier. A temporary
 * file gives the save and load tests a fresh path, and a derived world binds the undo word to a
 * spell of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/EngineTestWorld.h"

using namespace ternorbis;

namespace {

// The reply to taking back the move made by `command`.
std::string TakenBack(const std::string& command) {
    return "Annullato: " + command + ".\\n";
}
// Written with the same escaped \n as TakenBack, so it can be spliced directly into raw transcript
// text.
const char* const NOTHING_TO_TAKE_BACK = "Non c'e' nessuna mossa da annullare.\\n";
const char* const UNDO_AFTER_DEATH = "Scrivi ANNULLA per ritirare la mossa fatale.\\n";

// Starts a game and takes the key, which leaves exactly one move in the history.
const char* const KEY_TAKEN = R"(
    > 1
    > prendi chiave
)";

// Into the kitchen and the oven lit: the kitchen in its second state, the cake in it.
const char* const OVEN_LIT = R"(
    > 1
    > prendi chiave
    > n
    > accendi forno
)";

// Concatenates line the given number of times, so a count of 0 or less gives an empty string. For
// example, Repeat("> suona\n", 3) gives three typed 'suona' lines.
std::string Repeat(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) {
        lines += line;
    }
    return lines;
}

// The name of a file not yet made, in a directory of its own that goes when the test ends.
class TemporaryFile {
public:
    // mkdtemp replaces the trailing XXXXXX in place and creates the directory, which is why
    // pattern is a mutable string passed by data(). A null result means no directory was made, and
    // construction throws.
    TemporaryFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ternorbis-undo-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary directory");
        }
        directory = pattern;
        // path names 'partita' inside the new directory. Nothing exists there until the game saves
        // to it.
        path = (directory / "partita").string();
    }
    // remove_all deletes the directory together with any file saved in it.
    ~TemporaryFile() { std::filesystem::remove_all(directory); }
    // Copying is deleted so that two objects never remove the same directory.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    std::string path;

private:
    std::filesystem::path directory;
};

// The test world with a spell of its own that uses the engine's undo word.
class WorldWithItsOwnUndo : public TestWorld {
public:
    using TestWorld::TestWorld;

protected:
    // Adds term 60 under the word 'annulla' on top of the test world's tables, so the game's own
    // vocabulary claims the word the engine uses for undo.
    void BuildWorld(WorldTables& tables) override {
        TestWorld::BuildWorld(tables);
        tables.AddTerm(SPELL, "annulla");
    }

    void ExecuteCommand(int location, const std::vector<int>& terms) override {
        // A command that starts with the spell term prints its own reply and returns without
        // reaching the test world's actions. Every other command goes on to TestWorld.
        if (terms.front() == SPELL) {
            GetIO()->Print("Annulli l'incantesimo del cuoco.\n");
            return;
        }
        TestWorld::ExecuteCommand(location, terms);
    }

private:
    static constexpr int SPELL = 60;
};

}  // namespace

TEST(EngineUndo, TakesBackTheLastMoveAndTheTurnGoesOn) {
    const auto played = PlayTranscript<TestWorld>(std::string(KEY_TAKEN) + R"(
        > annulla
        )" + TakenBack("prendi chiave") + R"(\nSei nell'atrio.\nVedo una chiave.\nVedo una porta.\n
        Cosa devo fare?
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // After the undo, the whole saved state matches a game where only '1' was typed, so taking the
    // key left no trace.
    EXPECT_EQ(SavedState(*played.game), StateAfter("> 1\n"));
}

TEST(EngineUndo, TypedAgainItGoesFurtherBackUntilThereIsNothingLeft) {
    const std::string moves = R"(
        > 1
        > prendi chiave
        > n
        > suona
        > s
    )";
    // The undo word is accepted with capitals, with a '!' and with trailing words. The first two
    // steps take back 's' and then 'suona', so both leave the player in the kitchen. The third
    // takes back 'n', and only the fourth brings the key back into view.
    const auto played = PlayTranscript<TestWorld>(moves + R"(
        > annulla
        \nSei in cucina.\n
        > Annulla!
        \nSei in cucina.\n
        > annulla l'ultima mossa
        \nSei nell'atrio.\n
        !Vedo una chiave
        > annulla
        \nSei nell'atrio.\nVedo una chiave.\n
        > annulla
        )" + NOTHING_TO_TAKE_BACK + R"(\nSei nell'atrio.\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(SavedState(*played.game), StateAfter("> 1\n"));

    // Each step back is exactly the world of one move earlier, wherever it stops.
    EXPECT_EQ(StateAfter(moves + "> annulla\n"),
              StateAfter("> 1\n> prendi chiave\n> n\n> suona\n"));
    EXPECT_EQ(StateAfter(moves + "> annulla\n> annulla\n"),
              StateAfter("> 1\n> prendi chiave\n> n\n"));
}

TEST(EngineUndo, WithNothingToTakeBackItSaysSoAndLetsNoTimePass) {
    TemporaryFile file;
    // The first undo comes before any move. 'suona' is a move, but the load after it clears the
    // history, so the next undo has nothing to take back and no DRIN may follow it. 'canta' is the
    // turn that rings.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > annulla
        )" + std::string(NOTHING_TO_TAKE_BACK) +
                                     R"(\nSei nell'atrio.\n
        > suona
        # Loading forgets the moves before it.
        > salva
        > )" + file.path + R"(
        > carica
        > )" + file.path + R"(
        > annulla
        )" + NOTHING_TO_TAKE_BACK + R"(
        !DRIN
        > canta
        DRIN!
    )");
}

// What lets no time pass, or asks and is told no, is no move: taking back goes past it to the
// move before. A command that no action takes does let time pass, so it is a move.
TEST(EngineUndo, OnlyMovesAreTakenBack) {
    TemporaryFile file;
    // 'nuvola' is parsed but answered by no action, so it is a move and is taken back by name. The
    // lines after it are all rejected, refused or answered without time passing, so the next undo
    // reaches past all of them to 'prendi chiave'.
    const auto played = PlayTranscript<TestWorld>(std::string(KEY_TAKEN) + R"(
        > nuvola
        Non ho capito.\n
        > annulla
        )" + TakenBack("nuvola") + R"(
        # A line the parser rejects, in three ways.
        > mela
        > prendi mela
        > prendi torta
        TORTA? Qui non ne vedo.\n
        > istruzioni
        >
        >
        >
        >
        > fine
        > n
        > ricomincia
        > no
        > salva
        > )" + file.path + R"(
        > annulla
        )" + TakenBack("prendi chiave") + R"(\nSei nell'atrio.\nVedo una chiave.\n
        > annulla
        )" + NOTHING_TO_TAKE_BACK + R"(
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(SavedState(*played.game), StateAfter("> 1\n"));
}

TEST(EngineUndo, ATimerThatFiredIsBackAndFiresAgain) {
    const auto played = PlayTranscript<TestWorld>(R"(
        > 1
        > suona
        > canta
        DRIN! Il campanello squilla.\n
        > annulla
        )" + TakenBack("canta") + R"(
        !DRIN
        > canta
        DRIN! Il campanello squilla.\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(played.game->GetTimer(TestWorld::BELL).Get(), 0);
}

TEST(EngineUndo, ALocationChangedByTheMoveGetsItsDescriptionBack) {
    const auto played = PlayTranscript<TestWorld>(std::string(OVEN_LIT) + R"(
        La cucina si scalda al fuoco del forno acceso.\n
        > annulla
        )" + TakenBack("accendi forno") + R"(\nSei in cucina.\nVedo un cuoco.\nVedo un forno.\n
        !acceso
        !torta
        > guarda forno
        Un vecchio forno a legna.\n
        > accendi forno
        Accendi il forno: dentro c'e' una torta!\n\nLa cucina si scalda al fuoco del forno acceso.\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
}

// The history keeps the last hundred moves; each ring of the bell counts one in a variable.
TEST(EngineUndo, AHundredMovesCanBeTakenBack) {
    // The script has 101 rings and then 100 undos. The history keeps only the last 100 moves, so
    // the first ring stays, RINGS ends at 1, and the 101st undo finds nothing.
    const auto played = PlayTranscript<TestWorld>("> 1\n" + Repeat("> suona\n", 101) +
                                                  Repeat("> annulla\n", 100) + R"(
        > annulla
        )" + NOTHING_TO_TAKE_BACK);
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(played.game->GetInt(TestWorld::RINGS), 1);
}

TEST(EngineUndo, CountsTheMovesThatCanBeTakenBack) {
    // Expected history lengths: the third case adds only 'nuvola', the fourth takes it back, the
    // fifth is capped at 100 of 101, and a restart followed by a new game empties it.
    const struct {
        std::string script;
        std::size_t moves;
    } cases[] = {
        {"> 1\n", 0},
        {KEY_TAKEN, 1},
        {std::string(KEY_TAKEN) + "> nuvola\n> mela\n> istruzioni\n>\n>\n>\n>\n", 2},
        {std::string(KEY_TAKEN) + "> nuvola\n> annulla\n", 1},
        {"> 1\n" + Repeat("> suona\n", 101), 100},
        {std::string(KEY_TAKEN) + "> ricomincia\n> s\n> 1\n", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayTranscript<TestWorld>(c.script).game->MovesToTakeBack(), c.moves) << c.script;
    }
}

TEST(EngineUndo, AfterADeathTheFatalMoveCanBeTakenBackAndPlayGoesOnToWin) {
    // After the death, the question is to play again. An unknown answer repeats it, and 'annulla'
    // takes back the fatal jump instead of going to the main menu, so play goes on to a win.
    const auto played =
        PlayTranscript<TestWorld>(R"(
        > 1
        > e
        > salta
        Salti nel pozzo e precipiti nel buio.\nSei morto.\n)" +
                                  std::string(UNDO_AFTER_DEATH) + R"(Vuoi giocare ancora? (S/N)\s
        > forse
        Vuoi giocare ancora? (S/N)\s
        !ANNULLA
        > annulla
        )" + TakenBack("salta") + R"(\nSei in giardino.\nVedo una felce.\n
        !Menu principale
        > o
        > prendi chiave
        > apri la porta
        Apri la porta ed esci all'aperto.\nHai vinto!\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(played.game->GetPlayState(), PlayState::Won);
}

// A timer that kills at the end of a command makes that command the fatal move.
TEST(EngineUndo, ADeathByTimerIsTakenBackWithTheCommandBeforeIt) {
    // The fuse set by 'innesca' fires at the end of that same command. Undoing 'innesca' therefore
    // brings the bomb back to stopped, -1, while the key taken earlier stays carried.
    const auto played = PlayTranscript<TestWorld>(std::string(KEY_TAKEN) + R"(
        > innesca
        BUM! La bomba esplode.\nSei morto.\n)" + UNDO_AFTER_DEATH +
                                                  R"(
        > ANNULLA
        )" + TakenBack("innesca") + R"(\nSei nell'atrio.\n
        !BUM
        > canta
        !BUM
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(played.game->GetTimer(TestWorld::BOMB).Get(), -1);
    EXPECT_EQ(played.game->GetObject(TestWorld::KEY).GetLocation(), CARRIED);
}

TEST(EngineUndo, ANewGameARestartAndALoadForgetThePreviousMoves) {
    TemporaryFile file;
    // The history is emptied three times: by a restart and a new game, by a death answered with
    // 's' and a new game, and by loading from the main menu with option 2.
    EXPECT_TRANSCRIPT(TestWorld, std::string(KEY_TAKEN) + R"(
        > ricomincia
        > s
        > 1
        > annulla
        )" + NOTHING_TO_TAKE_BACK + R"(
        > prendi chiave
        > e
        > salta
        > s
        > 1
        > annulla
        )" + NOTHING_TO_TAKE_BACK + R"(
        > salva
        > )" + file.path + R"(
        > prendi chiave
        > ricomincia
        > s
        > 2
        > )" + file.path + R"(
        > annulla
        )" + NOTHING_TO_TAKE_BACK + R"(
    )");
}

TEST(EngineUndo, TheInstructionsNameTheUndoCommand) {
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 4
        >
        >
        --- Gestione della partita ---
        FINE
        ANNULLA
        ISTRUZIONI
    )");
}

TEST(EngineUndo, AGameThatDefinesTheWordKeepsItsOwnMeaning) {
    // With 'annulla' bound to the spell, the game's reply comes and the bell still rings that
    // turn, so the word is an ordinary command. After a death it is no answer to the play-again
    // question.
    const auto played = PlayTranscript<WorldWithItsOwnUndo>(std::string(KEY_TAKEN) + R"(
        > suona
        > annulla
        Annulli l'incantesimo del cuoco.\nDRIN!
        !Ultima mossa
        > e
        > salta
        Sei morto.\nVuoi giocare ancora? (S/N)\s
        > annulla
        Vuoi giocare ancora? (S/N)\s
        > n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(played.game->GetPlayState(), PlayState::Dead);

    // Where the game owns the word, the instructions list FINE among the game commands but leave
    // ANNULLA out.
    EXPECT_TRANSCRIPT(WorldWithItsOwnUndo, R"(
        > 4
        >
        >
        --- Gestione della partita ---
        FINE
        !ANNULLA
    )");
}

// Each move taken back is named as it was typed, cleaned of case and punctuation: a command of
// a longer line by itself, a repeat as the repeat, a mended command as mended.
TEST(EngineUndo, EachMoveTakenBackIsNamedByItsOwnCommand) {
    // The names in the history are checked in turn. The capitalised line with '!' becomes 'prendi
    // la chiave', the line with ';' and ',' splits into three moves, and 'ancora' stays as typed.
    // The misspelt 'guarad porta', mended by 'oops guarda', is named 'guarda porta'.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > Prendi  la Chiave!
        > guarda l'uscio; n, s
        > ancora
        > guarad porta
        > oops guarda
        > annulla
        Annullato: guarda porta.\n
        > annulla
        Annullato: ancora.\n
        > annulla
        Annullato: s.\n
        > annulla
        Annullato: n.\n
        > annulla
        Annullato: guarda l'uscio.\n
        > annulla
        Annullato: prendi la chiave.\n
        > annulla
        Non c'e' nessuna mossa da annullare.\n
    )");
}
