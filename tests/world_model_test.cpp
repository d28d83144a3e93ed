/*
 * Tests the world-model layer of the game: containers and supporters, locks and keys, doors,
 * darkness and light, naming and the question about which thing is meant, fixed things, undo,
 * saved games, and the checks on a world's declarations. Most tests join shared scripts that walk
 * the player to the study or the lit cellar with the commands under test, and play them with
 * ModelTestWorld through EXPECT_TRANSCRIPT. In those scripts "> " lines are typed, plain lines are
 * expected text, and "!" lines hold text that must not appear. The saved-game fixture compares
 * WriteState output with a fixed new-game state and loads edited copies of it from files. The
 * checks tests add one unfitting declaration after the test world is built and look for the
 * message naming it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <ternorbis/console/ScriptedIOManager.h>
#include "tests/ModelTestWorld.h"
#include "tests/Transcript.h"

using namespace ternorbis;

namespace {

// From the hall to the study, where the gold key lies on the table.
const char* const TO_THE_STUDY = R"(
    > 1
    Sei nell'ingresso. A nord una porta di ferro, a est lo studio.\nVedo una chiave di ferro.\n
    > e
    Vedo un armadietto.\nVedo un tavolo.\nSul tavolo vedi: una chiave d'oro.\nVedo una lampada.\n
    !finestra
    !Nell'armadietto
)";

// On from the study: the gold key and the lit lamp carried, the iron key taken in the hall,
// the iron door unlocked and open, and down in the cellar.
const char* const TO_THE_LIT_CELLAR = R"(
    > prendi la chiave d'oro
    > prendi la lampada
    > accendi la lampada
    Accendi la lampada.\n
    > o
    > prendi chiave
    Fatto.\n
    > apri la porta con la chiave di ferro
    Con un clic, sblocchi la porta di ferro.\nApri la porta di ferro.\n
    > n
    Sei in una cantina umida.\nVedo una scatola di fiammiferi.\nVedo una cassetta di legno.\n
)";

// Joins the parts in order with nothing between them. Every raw-string part begins and ends with a
// newline, so a prefix's last line never runs into the next part's first.
std::string Script(std::initializer_list<std::string> parts) {
    std::string script;
    for (const std::string& part : parts) {
        script += part;
    }
    return script;
}

}  // namespace

// The coin is in the closed, locked cabinet, so it cannot be named until the cabinet is opened. A
// single "apri ... con" unlocks and opens in one step and then lists the contents. Putting a thing
// on the table reprints the place, and the contents show again once the cabinet is closed.
TEST(WorldModelContainers, HideTheirContentsWhileClosedAndListThemWhileOpen) {
    EXPECT_TRANSCRIPT(ModelTestWorld, Script({TO_THE_STUDY, R"(
        > prendi la moneta
        MONETA? Qui non ne vedo.\n
        > guarda l'armadietto
        Un armadietto di legno scuro.\nPer guardarci dentro, devi aprire l'armadietto.\n
        > apri l'armadietto
        Niente da fare: l'armadietto non si apre senza la chiave giusta.\n
        > prendi la chiave
        Fatto.\n
        !Quale intendi
        > apri l'armadietto con la chiave d'oro
        Con un clic, sblocchi l'armadietto.\nApri l'armadietto.\nNell'armadietto vedi: una moneta e una lettera.\n
        > apri l'armadietto
        Non puoi aprire l'armadietto piu' di cosi'.\n
        > prendi la moneta dall'armadietto
        Fatto.\n
        > prendi la lettera dal tavolo
        Li' non c'e'.\n
        > metti la moneta sul tavolo
        Fatto.\n\nSei nello studio.\nVedo un armadietto.\nNell'armadietto vedi: una lettera.\nVedo un tavolo.\nSul tavolo vedi: una moneta.\n
        > guarda dentro l'armadietto
        Un armadietto di legno scuro.\nNell'armadietto vedi: una lettera.\n
        > togli la lettera
        Fatto.\n
        > guarda nell'armadietto
        Un armadietto di legno scuro.\nDentro non c'e' niente.\n
        > metti la lettera nel ritratto
        Li' non ci puoi mettere niente.\n
        > metti la lettera
        Dimmi anche dove.\n
        > metti la moneta nell'armadietto
        Non l'hai con te.\n
        > chiudi l'armadietto
        Chiudi l'armadietto.\n
        > chiudi l'armadietto
        Non puoi chiudere l'armadietto piu' di cosi'.\n
        > metti la lettera nell'armadietto
        Prima devi aprire l'armadietto.\n
        > blocca l'armadietto con la chiave d'oro
        Con un clic, blocchi l'armadietto.\n
        > apri l'armadietto
        Niente da fare
        > posa la lettera sul tavolo
        Fatto.\n\nSei nello studio.\nVedo un armadietto.\nVedo un tavolo.\nSul tavolo vedi: una moneta e una lettera.\n
        > guarda il tavolo
        Un tavolo di noce.\nSul tavolo vedi: una moneta e una lettera.\n
    )"}));
}

// The first "prendi la chiave" in the study takes the gold key, so the iron key is still lying in
// the hall when the player first tries it. "chiudi ... con" closes and then locks in one command,
// while "blocca" alone needs the door closed first.
TEST(WorldModelLocks, OpenOnlyWithTheRightKeyCarried) {
    EXPECT_TRANSCRIPT(ModelTestWorld, Script({TO_THE_STUDY, R"(
        > prendi la chiave
        > o
        > n
        Prima devi aprire la porta di ferro.\n
        > apri la porta
        Niente da fare: la porta di ferro non si apre senza la chiave giusta.\n
        > sblocca la porta
        Con che cosa vuoi sbloccare la porta di ferro?\n
        > sblocca la porta con la chiave di ferro
        Non l'hai con te.\n
        > sblocca la porta con la chiave d'oro
        Non funziona: la chiave d'oro non entra nella serratura.\n
        > sblocca la chiave d'oro con la chiave d'oro
        Non c'e' nessuna serratura.\n
        > prendi la chiave
        Fatto.\n
        > sblocca la porta con la chiave di ferro
        Con un clic, sblocchi la porta di ferro.\n
        > sblocca la porta con la chiave di ferro
        Non c'e' niente da sbloccare.\n
        > apri la porta
        Apri la porta di ferro.\n
        > blocca la porta con la chiave di ferro
        Prima devi chiudere la porta di ferro.\n
        > chiudi la porta con la chiave di ferro
        Chiudi la porta di ferro.\nCon un clic, blocchi la porta di ferro.\n
        > blocca la porta con la chiave di ferro
        Non c'e' niente da bloccare: la serratura e' gia' chiusa.\n
        > chiudi
        Che cosa vuoi chiudere?\n
        > chiudi la chiave d'oro
        Ma ti sembra che si possa chiudere?!?\n
    )"}));
}

// Closing the door from the cellar side blocks the way south as well, which shows that one door
// object stands in both places.
TEST(WorldModelDoors, JoinTwoPlacesAndBlockBothWaysWhileClosed) {
    EXPECT_TRANSCRIPT(ModelTestWorld, Script({TO_THE_STUDY, TO_THE_LIT_CELLAR, R"(
        > guarda la porta
        Una porta di ferro, robusta.\n
        > chiudi la porta
        Chiudi la porta di ferro.\n
        > s
        Prima devi aprire la porta di ferro.\n
        > apri la porta
        > s
        Sei nell'ingresso.\n
        > prendi la porta
        Stai scherzando?\n
        > prendi tutto
        Qui non c'e' niente da prendere.\n
    )"}));
}

// In the dark, things carried still show in the inventory but cannot be examined. A lamp dropped
// unlit cannot be seen, so it cannot be relit by name.
TEST(WorldModelDarkness, HidesAllButWhatIsCarriedUntilThereIsLight) {
    EXPECT_TRANSCRIPT(ModelTestWorld, Script({TO_THE_STUDY, TO_THE_LIT_CELLAR, R"(
        > spegni la lampada
        Spegni la lampada.\n\nE' buio pesto: non vedi niente.\n\nCosa devo fare?
        !Vedo
        > spegni la lampada
        Non puoi spegnere la lampada piu' di cosi'.\n
        > prendi i fiammiferi
        FIAMMIFERI? Qui non ne vedo.\n
        > guarda
        E' buio pesto: non vedi niente.\n
        > esamina la chiave d'oro
        E' troppo buio per vederci qualcosa.\n
        > i
        Possiedi:\n- una chiave d'oro\n- una chiave di ferro\n- una lampada\n
        > lascia la lampada
        Fatto.\n\nE' buio pesto
        > accendi la lampada
        LAMPADA? Qui non ne vedo.\n
        > s
        Sei nell'ingresso.\n
        > n
        E' buio pesto
        > accendi
        Che cosa vuoi accendere?\n
        > accendi la chiave d'oro
        Non e' una cosa che si accende.\n
    )"}));
}

// A lit lamp keeps the cellar lit when it is dropped there or put in the open crate there. Once
// the crate is carried off, the lamp goes with it: the inventory lists the crate's contents, and
// after dropping the crate only the keys remain.
TEST(WorldModelDarkness, ALitLightSourceLeftInThePlaceKeepsItLit) {
    EXPECT_TRANSCRIPT(ModelTestWorld, Script({TO_THE_STUDY, TO_THE_LIT_CELLAR, R"(
        > lascia la lampada
        Fatto.\n\nSei in cantina.\nVedo una lampada.\nVedo una scatola di fiammiferi.\n
        > metti la lampada nella cassetta
        Non l'hai con te.\n
        > prendi la lampada
        > metti la lampada nella cassetta
        Fatto.\n\nSei in cantina.\nVedo una scatola di fiammiferi.\nVedo una cassetta di legno.\nNella cassetta di legno vedi: una lampada.\n
        > s
        > n
        Sei in cantina.
        !buio
        > prendi la cassetta
        Fatto.\n
        > metti la cassetta nella cassetta
        Non puoi mettere una cosa dentro se stessa.\n
        > i
        Possiedi:\n- una chiave d'oro\n- una chiave di ferro\n- una cassetta di legno\nNella cassetta di legno vedi: una lampada.\n
        > lascia la cassetta
        > i
        Possiedi:\n- una chiave d'oro\n- una chiave di ferro\n\n
    )"}));
}

// "scatola" names both the matchbox and the wooden crate, so the game asks which is meant. A bare
// word naming one of them answers the question. "quella di legno" names neither, so it is read as
// a new command. Moving instead of answering drops the question. "esaminala" points back to the
// thing last named, here the iron key.
TEST(WorldModelNames, SeveralAndSharedWordsNameOneThingOrAsk) {
    EXPECT_TRANSCRIPT(ModelTestWorld, Script({TO_THE_STUDY, TO_THE_LIT_CELLAR, R"(
        > prendi la scatola
        Quale intendi: la scatola di fiammiferi o la cassetta di legno?\n
        > fiammiferi
        Fatto.\n
        > lascia fiammiferi scatola
        Fatto.\n
        > prendi la scatola di fiammiferi
        Fatto.\n
        !Quale intendi
        > metti la scatola di fiammiferi nella scatola di legno
        Fatto.\n
        > guarda la scatola
        Quale intendi: la scatola di fiammiferi o la cassetta di legno?\n
        > quella di legno
        Non conosco il verbo 'QUELLA'.\n
        > guarda la scatola
        > legno
        Una cassetta senza coperchio.\nNella cassetta di legno vedi: una scatola di fiammiferi.\n
        > guarda la chiave
        Quale intendi: la chiave d'oro o la chiave di ferro?\n
        > d'oro
        Una chiave d'oro, piccola.\n
        > guarda la chiave
        > s
        \nSei nell'ingresso.\n
        > guarda la chiave
        >
        \nSei nell'ingresso.\n
        !Non ho capito
        !Eh?
        > lascia la chiave
        Quale intendi
        > ferro
        Fatto.\n
        > prendi la chiave
        Fatto.\n
        !Quale intendi
        > esaminala
        Una chiave di ferro, pesante.\n
    )"}));
}

// Menu choice 4 shows the instructions, which include the example command and say that the player
// is asked which thing is meant.
TEST(WorldModelInstructions, TellHowToSpeakOfThings) {
    EXPECT_TRANSCRIPT(ModelTestWorld, R"(
        > 4
        >
        APRI LA PORTA CON LA CHIAVE
        ti chiedo quale intendi
    )");
}

// When the question interrupts a typed line, the rest of that line (", e") is dropped with a
// notice and never run. The absent "Sei nello studio" shows that no move east took place. The
// notice also comes when a new command is typed instead of an answer.
TEST(WorldModelNames, TheQuestionEndsTheTypedLineLikeAnyOther) {
    EXPECT_TRANSCRIPT(ModelTestWorld, Script({TO_THE_STUDY, R"(
        > prendi chiave
        > o
        > guarda la chiave, e
        Quale intendi
        > ferro
        Una chiave di ferro, pesante.\n(Il resto della riga lo lascio perdere.)\n
        !Sei nello studio
        > guarda la chiave, e
        > i
        (Il resto della riga lo lascio perdere.)\n
        Possiedi:
        !Sei nello studio
    )"}));
}

// Each place holds only one key within reach, so "chiave" names that key without a question.
// Naming the key left in the other place fails the same way as a word for nothing here.
TEST(WorldModelNames, TheQuestionIsNeverAskedAboutThingsOutOfReach) {
    EXPECT_TRANSCRIPT(ModelTestWorld, R"(
        > 1
        > guarda la chiave
        Una chiave di ferro, pesante.\n
        !Quale intendi
        > e
        > guarda la chiave
        Una chiave d'oro, piccola.\n
        !Quale intendi
        > guarda la chiave di ferro
        CHIAVE? Qui non ne vedo.\n
        > guarda la scatola
        SCATOLA? Qui non ne vedo.\n
    )");
}

// "prendi tutto" reports on each portable or fixed thing in sight. It skips the scenery window and
// the coin inside the closed cabinet. The second time, things already carried are not listed.
// Moving the portrait opens a way north into darkness.
TEST(WorldModelThings, FixedThingsAndSceneryStayWhereTheyAre) {
    EXPECT_TRANSCRIPT(ModelTestWorld, Script({TO_THE_STUDY, R"(
        > prendi il ritratto a olio
        E' inchiodato al muro.\n
        > metti la chiave d'oro a olio
        Non l'hai con te.\n
        > prendi la chiave dal ritratto a olio
        Li' non c'e'.\n
        > metti la chiave d'oro sul ritratto a olio
        Non l'hai con te.\n
        > guarda la finestra
        Dalla finestra si vede il giardino.\n
        > prendi la finestra
        Stai scherzando?\n
        > prendi tutto
        Un armadietto: Stai scherzando?\n
        Una chiave d'oro: Fatto.\n
        Una lampada: Fatto.\n
        Un ritratto a olio: E' inchiodato al muro.\n
        !Una finestra
        !Una moneta
        > prendi tutto
        Un armadietto: Stai scherzando?\n
        !Fatto
        > sposta il ritratto
        Dietro il ritratto si apre un passaggio verso nord.\n
        > n
        E' buio pesto
    )"}));
}

// Each "annulla" is checked by a later command that shows the old state again: the cabinet is
// locked again, the key is back in hand, the lamp is unlit, and the passage is closed.
TEST(WorldModelUndo, TakesBackEveryKindOfChange) {
    EXPECT_TRANSCRIPT(ModelTestWorld, Script({TO_THE_STUDY, R"(
        > prendi la chiave
        > apri l'armadietto con la chiave d'oro
        > annulla
        Annullato: apri l'armadietto con la chiave d'oro.\n
        > prendi la moneta
        MONETA? Qui non ne vedo.\n
        > apri l'armadietto
        Niente da fare
        > metti la chiave d'oro sul tavolo
        Sul tavolo vedi: una chiave d'oro.\n
        > annulla
        !Sul tavolo
        > i
        - una chiave d'oro\n
        > prendi la lampada
        > accendi la lampada
        > annulla
        > spegni la lampada
        Non puoi spegnere la lampada piu' di cosi'.\n
        > sposta il ritratto
        > annulla
        > n
        Di qui non puoi andare.\n
    )"}));
}

namespace {

// A private directory for the saved games of one test.
class WorldModelSavedGames : public ::testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in the array itself, so pattern ends up holding the path of the
    // new directory. If the call fails, the ASSERT ends the test before dir is set.
    void SetUp() override {
        char pattern[] = "/tmp/world-model-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    // Removes the directory together with every save file a test wrote into it.
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string PathOf(const std::string& name) const { return dir + "/" + name; }

    // Writes the game's full state, the engine's lines and then the model's, into a string so it
    // can be compared as text.
    static std::string StateOf(OrbisGame& game) {
        std::ostringstream state;
        game.WriteState(state);
        return state.str();
    }

    // Splits on '\n' and drops the separators. The indices in the vector are zero-based, and the
    // edits in the refused-save test use these indices.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // Puts '\n' after every line, so Joined(Lines(s)) gives back s whenever s ends with a newline,
    // as NEW_GAME_STATE does.
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    }

    std::string dir;
};

// The saved state of a new game: the engine's lines (place, texts, numbers, each object's state
// and location, each place's state and visited flag, timers), then the world model's: each
// object's open, locked and lit flags, and each place's six exits and darkness.
const char* const NEW_GAME_STATE =
    "1\n0\n0\n0\n12\n"
    "1 1\n1 2\n1 2\n1 -1103\n1 1\n1 2\n1 -1102\n1 -1102\n1 2\n1 2\n1 3\n1 3\n"
    "3\n1 1\n1 0\n1 0\n0\n"
    "12\n"
    "0 1 0\n0 1 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n"
    "3\n3 0 2 0 0 0 0\n0 0 0 1 0 0 0\n0 1 0 0 0 0 1\n";

}  // namespace

TEST_F(WorldModelSavedGames, TheSavedStateHoldsTheWorldModelAfterTheEnginesLines) {
    // Choosing 1 starts a new game, so the state is taken before any command changes the world.
    const auto played = PlayTranscript<ModelTestWorld>("> 1\n");
    EXPECT_EQ(StateOf(*played.game), NEW_GAME_STATE);
}

// Makes one change of each kind straight through the model, with no commands. Reading that state
// into a second new game must give the same text and the same answers back. This shows that every
// change is both written and read.
TEST_F(WorldModelSavedGames, WhatAGameChangesThroughTheModelReadsBackWhole) {
    const auto changed = PlayTranscript<ModelTestWorld>("> 1\n");
    WorldModel& model = changed.game->Model();
    model.SetDark(ModelTestWorld::HALL, true);
    model.SetExit(ModelTestWorld::CELLAR, terms::UP, ModelTestWorld::STUDY);
    model.SetLit(ModelTestWorld::LAMP, true);
    model.SetLocked(ModelTestWorld::DOOR, false);
    model.SetOpen(ModelTestWorld::DOOR, true);
    model.MoveInto(ModelTestWorld::IRON_KEY, ModelTestWorld::CRATE);
    const std::string state = StateOf(*changed.game);
    ASSERT_NE(state, NEW_GAME_STATE);

    const auto fresh = PlayTranscript<ModelTestWorld>("> 1\n");
    std::istringstream in(state);
    fresh.game->ReadState(in);
    EXPECT_EQ(StateOf(*fresh.game), state);
    EXPECT_TRUE(fresh.game->Model().IsDark(ModelTestWorld::HALL));
    EXPECT_EQ(fresh.game->Model().Exit(ModelTestWorld::CELLAR, terms::UP), ModelTestWorld::STUDY);
    EXPECT_EQ(fresh.game->Model().HolderOf(ModelTestWorld::IRON_KEY), ModelTestWorld::CRATE);
    // Location 99 does not exist, and the letter is neither a container nor a supporter. Both
    // calls must be refused on a live model, not only while the world is being declared.
    EXPECT_THROW(model.SetExit(ModelTestWorld::HALL, terms::UP, 99), std::invalid_argument);
    EXPECT_THROW(model.MoveInto(ModelTestWorld::COIN, ModelTestWorld::LETTER),
                 std::invalid_argument);
}

TEST_F(WorldModelSavedGames, ALoadBringsBackEveryKindOfChange) {
    const std::string file = PathOf("partita");
    // Before saving, the cabinet is opened and holds the matches, the portrait is moved, the lamp
    // is lit and the iron door is open.
    const auto saved = PlayTranscript<ModelTestWorld>(Script({TO_THE_STUDY, TO_THE_LIT_CELLAR, R"(
        > prendi i fiammiferi
        > s
        > e
        > apri l'armadietto con la chiave d'oro
        > metti i fiammiferi nell'armadietto
        > sposta il ritratto
        > salva
        > )" + file + R"(
        Partita salvata
    )"}));
    // A failed save would make the load below prove nothing, so the test stops here.
    ASSERT_TRUE(saved.failures.empty()) << DescribeFailures(saved.failures);
    // The load restarts in the study, where the game was saved. North reaches the cellar only
    // through the passage the moved portrait opened. Putting out the lamp darkens the cellar only
    // if the lamp was still lit, and south reaches the hall only through the open door.
    const auto loaded = PlayTranscript<ModelTestWorld>("> 2\n> " + file + R"(
        Nell'armadietto vedi: una moneta, una lettera e una scatola di fiammiferi.\n
        > n
        Sei in cantina.\n
        > spegni la lampada
        Spegni la lampada.\n\nE' buio pesto
        > s
        Sei nell'ingresso.\n
    )");
    EXPECT_TRUE(loaded.failures.empty()) << DescribeFailures(loaded.failures);
}

// Each case edits one or two lines of the new-game state, writes it to a file and tries to load it
// from the study. The load must be refused with the message, and the current place, the first
// state line, must still be the study.
TEST_F(WorldModelSavedGames, ASaveThatDoesNotFitTheWorldModelIsRefusedAndChangesNothing) {
    // Lines of NEW_GAME_STATE: 5 the door's place, 6 the cabinet's, 11 the coin's, 16 the
    // crate's; 23 the door's flags; 36 the hall's exits.
    const std::vector<std::string> lines = Lines(NEW_GAME_STATE);
    // Copies the lines for each case, so every case starts from the untouched new-game state.
    const auto changed =
        [&lines](std::initializer_list<std::pair<std::size_t, const char*>> edits) {
            std::vector<std::string> copy = lines;
            for (const auto& [at, text] : edits) {
                copy[at] = text;
            }
            return Joined(copy);
        };
    const struct {
        const char* what;
        std::string state;
    } cases[] = {
        {"a flag that is neither 0 nor 1", changed({{23, "2 1 0"}})},
        {"an exit to no location", changed({{36, "99 0 2 0 0 0 0"}})},
        {"darkness neither 0 nor 1", changed({{36, "3 0 2 0 0 0 5"}})},
        {"a short line", changed({{36, "3 0 2"}})},
        {"a thing in what holds nothing", changed({{11, "1 -1101"}})},
        {"a thing in a thing that is gone", changed({{11, "1 -1999"}})},
        {"two holders in each other", changed({{6, "1 -1112"}, {16, "1 -1102"}})},
        {"a count that differs", changed({{22, "11"}})},
        {"no world model at all",
         Joined(std::vector<std::string>(lines.begin(), lines.begin() + 22))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = PathOf("guasta");
        // The temporary stream is flushed and closed at the end of the statement, so the whole
        // file is written before the game reads it. Each case overwrites the same file.
        std::ofstream(file) << c.state;
        const auto played = PlayTranscript<ModelTestWorld>(Script({TO_THE_STUDY, R"(
            > carica
            > )" + file + R"(
            Impossibile caricare la partita: il file non e' una partita di questo gioco
        )"}));
        EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
        // Still in the study, as before the load.
        std::vector<std::string> now = Lines(StateOf(*played.game));
        // The new game begins in the hall, location 1, and the hall's exit line sends east to
        // location 2, the study. So "2" shows that the player has not moved.
        EXPECT_EQ(now.front(), "2");
    }
}

namespace {

// The test world with declarations of its own that may not fit it.
class ChangedModelWorld : public ModelTestWorld {
public:
    using Change = std::function<void(WorldModel&, WorldTables&)>;
    ChangedModelWorld(std::unique_ptr<IOManager> io, Change more)
        : ModelTestWorld(std::move(io)), change(std::move(more)) {}

protected:
    // Builds the whole test world first and then applies the change. The change can therefore
    // refer to, and clash with, anything the test world declares.
    void BuildWorld(WorldTables& world) override {
        ModelTestWorld::BuildWorld(world);
        change(Model(), world);
    }

private:
    Change change;
};

// Runs a game with "1" as its only input and returns the invalid_argument message. If nothing is
// thrown it returns an empty string, which cannot contain any of the expected messages.
std::string RunError(ChangedModelWorld::Change change) {
    ChangedModelWorld game(std::make_unique<ScriptedIOManager>(std::vector<std::string>{"1"}),
                           std::move(change));
    try {
        game.Run();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "";
}

}  // namespace

// Each expected text only needs to appear somewhere within the message. Several cases check only
// the part that names the fault.
TEST(WorldModelChecks, EveryDeclarationThatDoesNotFitIsNamed) {
    using W = ModelTestWorld;
    const struct {
        ChangedModelWorld::Change change;
        const char* error;
    } cases[] = {
        {[](WorldModel& m, WorldTables&) { m.MakeOpenable(999, false); },
         "world model, object 999: no such object"},
        {[](WorldModel& m, WorldTables&) { m.MakeLockable(W::CRATE, 998, true); },
         "world model, object 112: its key, object 998, does not exist"},
        {[](WorldModel& m, WorldTables&) { m.PutIn(W::COIN, W::LETTER); },
         "world model, object 107: put in object 108, which is no container or supporter"},
        {[](WorldModel& m, WorldTables&) {
             // Each of the two calls is valid on its own. Together they make the cabinet and the
             // crate hold each other.
             m.PutIn(W::CABINET, W::CRATE);
             m.PutIn(W::CRATE, W::CABINET);
         },
         "its holders hold each other"},
        {[](WorldModel& m, WorldTables&) { m.AddDoor(W::LETTER, W::HALL, terms::WEST, W::STUDY); },
         "world model, object 108: a door, but not openable"},
        {[](WorldModel& m, WorldTables&) {
             // The letter is made openable first, so the only fault left is the direction. GO is
             // direction 7 and does not lead anywhere.
             m.MakeOpenable(W::LETTER, false);
             m.AddDoor(W::LETTER, W::HALL, terms::GO, W::STUDY);
         },
         "a door in direction 7, which is none"},
        {[](WorldModel& m, WorldTables&) {
             // Location 1 exists and 77 does not, so the message names both places of the door.
             m.MakeOpenable(W::LETTER, false);
             m.AddDoor(W::LETTER, W::HALL, terms::WEST, 77);
         },
         "a door between locations 1 and 77, not both of which exist"},
        {[](WorldModel& m, WorldTables& w) {
             // The id is above the limit of 2147482647, which is 1000 less than 2147483647. A
             // container with this id is refused, while the same id for an ordinary object is
             // accepted.
             w.AddTerm(2147483000, "baule");
             w.AddObject(2147483000, "un baule", "", W::HALL, true, KIND_THING);
             m.MakeContainer(2147483000);
         },
         "world model, object 2147483000: holds things, so its id must be at most 2147482647"},
        {[](WorldModel& m, WorldTables&) { m.MakeDark(77); },
         "world model, location 77: made dark, but there is no such location"},
        {[](WorldModel&, WorldTables& w) { w.AddTerm(60, "chiave"); },
         "word \"CHIAVE\": in term 60 and in term 104"},
        {[](WorldModel&, WorldTables& w) { UseWorldModel(w); }, "already has its layer"},
    };
    for (const auto& c : cases) {
        const std::string error = RunError(c.change);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

namespace {

// A game that turns on the world model but declares no vocabulary of its own, only one location.
class ModelWithoutVocabulary : public OrbisGame {
public:
    explicit ModelWithoutVocabulary(std::unique_ptr<IOManager> io) : OrbisGame(std::move(io)) {}

protected:
    void BuildWorld(WorldTables& world) override {
        UseWorldModel(world);
        world.AddLocation(1, "Qui.", "", 0, 0, 0, 0, 0, 0);
    }
};

}  // namespace

// Reaching ADD_FAILURE would mean Run went on with a world that lacks the standard vocabulary.
TEST(WorldModelChecks, TheModelNeedsTheStandardVocabulary) {
    ModelWithoutVocabulary game(std::make_unique<ScriptedIOManager>(std::vector<std::string>{"1"}));
    try {
        game.Run();
        ADD_FAILURE() << "the world was taken as sound";
    } catch (const WorldError& error) {
        EXPECT_NE(std::string(error.what()).find("without the standard vocabulary"),
                  std::string::npos)
            << error.what();
    }
}
