#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/EngineTestWorld.h"
#include "tests/PlantedLink.h"

using namespace ternorbis;

namespace fs = std::filesystem;

namespace {

std::string Join(const std::vector<std::string>& lines, const std::string& end = "\n") {
    std::string text;
    for (const auto& line : lines) {
        text += line + end;
    }
    return text;
}

// The test world after 1, prendi chiave, n, accendi forno, suona: in the kitchen, come from the
// atrium; its one text; the oven lit and the bell rung once; the key carried, the cake out of
// the lit oven; the atrium and the lit kitchen seen, the garden not; the bell a turn from ringing.
const std::string KITCHEN_STATE = R"(2
1
1
Ricordati del forno.
2
1
1
8
1 -2
1 1
1 3
1 3
1 2
1 2
2 2
1 3
3
1 1
2 1
1 0
5
1
-1
-1
-1
-1
)";

// A state of the test world that shares as little as possible with the kitchen state.
const std::string GARDEN_STATE = R"(3
1
1
Un altro testo.
2
5
9
8
1 3
1 1
1 3
1 3
1 2
1 3
2 2
1 -2
3
1 1
2 0
1 1
5
4
3
2
6
7
)";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

const char* const PLAY_TO_KITCHEN = R"(
    > 1
    > prendi chiave
    > n
    > accendi forno
    > suona
)";

// A private directory for the files of one test.
class EngineSavedGames : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ternorbis-engine-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }

    void TearDown() override { fs::remove_all(dir); }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    void WriteFile(const std::string& name, const std::string& content) const {
        std::ofstream(PathOf(name), std::ios::binary) << content;
    }

    std::string ReadFile(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    fs::path dir;
};

}  // namespace

TEST_F(EngineSavedGames, SavedFileHoldsTheChangeableWorldLineByLine) {
    const auto played = PlayTranscript<TestWorld>(std::string(PLAY_TO_KITCHEN) + R"(
        > salva
        Dai un nome alla partita da salvare:\n
        > )" + PathOf("partita") + R"(
        Partita salvata nel file ")" + PathOf("partita") +
                                                  R"(".\n\nSei in cucina, accanto al forno acceso.\n
        !Errore
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(ReadFile("partita"), KITCHEN_STATE);
    EXPECT_EQ(Entries(), std::set<std::string>{"partita"});
}

TEST_F(EngineSavedGames, LoadingGivesBackWhatWasSavedAndTimeRunsOnFromThere) {
    const auto played = PlayTranscript<TestWorld>(std::string(PLAY_TO_KITCHEN) + R"(
        > salva
        > )" + PathOf("partita") + R"(
        > lascia chiave
        > s
        > e
        > prendi sasso
        > fischia
        > carica
        Nome della partita da caricare:\n
        > )" + PathOf("partita") + R"(
        \nSei in cucina, accanto al forno acceso.\nVedo un cuoco.\nVedo una torta.\n
        !Vedo una chiave
        !Errore
        > salva
        > )" + PathOf("di nuovo") + R"(
        > inventario
        Possiedi:\n- una chiave\nDRIN! Il campanello squilla.\n
        !sasso
        # Saving again under the same name replaces the file once the player agrees.
        > salva
        > )" + PathOf("partita") + R"(
        esiste gia'. Vuoi sostituirlo? (S/N)\s
        > si
        Partita salvata nel file
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(ReadFile("di nuovo"), KITCHEN_STATE);
    EXPECT_EQ(ReadFile("partita"), SavedState(*played.game));
    EXPECT_NE(ReadFile("partita"), KITCHEN_STATE);
}

TEST_F(EngineSavedGames, LoadingFromTheMenuStartsPlayInTheLoadedWorld) {
    WriteFile("partita", KITCHEN_STATE);
    const auto played = PlayTranscript<TestWorld>(R"(
        > 2
        Nome della partita da caricare:\n
        > )" + PathOf("partita") + R"(
        Partita caricata dal file ")" + PathOf("partita") +
                                                  R"(".\n
        \nSei in cucina, accanto al forno acceso.\nVedo un cuoco.\nVedo una torta.\n
        !Menu principale
        !Ti svegli
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(SavedState(*played.game), KITCHEN_STATE);
}

TEST_F(EngineSavedGames, FileWithCarriageReturnsLoadsLikeOneWithout) {
    WriteFile("partita", Join(Lines(GARDEN_STATE), "\r\n"));
    const auto played = PlayTranscript<TestWorld>("> 2\n> " + PathOf("partita") + R"(
        \nSei in giardino.\nVedo una chiave.\nVedo una felce.\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(SavedState(*played.game), GARDEN_STATE);
}

// Each reason a file cannot be read is told as such.
TEST_F(EngineSavedGames, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    fs::create_directory(PathOf("cartella"));
    WriteFile("segreta", GARDEN_STATE);
    fs::permissions(PathOf("segreta"), fs::perms::none);
    const bool readable = std::ifstream(PathOf("segreta")).is_open();
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 2
        > )" + PathOf("manca") + R"(
        Impossibile caricare la partita: il file ")" +
                                     PathOf("manca") +
                                     R"(" non esiste.\nMenu principale:
        > 2
        > )" + PathOf("cartella") + R"(
        Impossibile caricare la partita: ")" +
                                     PathOf("cartella") +
                                     R"(" e' una cartella.\nMenu principale:
        > 2
        > /dev/null
        Impossibile caricare la partita: "/dev/null" non e' un file normale.\nMenu principale:
        > 1
        \nSei in un atrio ampio e luminoso.
        > carica
        > )" + PathOf("manca/partita") +
                                     R"(
        Impossibile caricare la partita: il file ")" +
                                     PathOf("manca/partita") +
                                     R"(" non esiste.\n\nSei nell'atrio.\n
    )");
    // Root reads any file, so the missing permission shows only to an ordinary user.
    if (!readable) {
        EXPECT_TRANSCRIPT(TestWorld, R"(
            > 2
            > )" + PathOf("segreta") + R"(
            Impossibile caricare la partita: non hai il permesso di leggere il file.\n
        )");
    }
}

// Each way a file can fail to fit the world; the load must leave the world as it was.
TEST_F(EngineSavedGames, InvalidFilesAreRefusedAndLeaveTheWorldAsItWas) {
    const auto with = [](std::size_t line, const std::string& text) {
        std::vector<std::string> lines = Lines(GARDEN_STATE);
        lines[line] = text;
        return Join(lines);
    };
    const auto without = [](std::size_t line) {
        std::vector<std::string> lines = Lines(GARDEN_STATE);
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
        return Join(lines);
    };
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"blank lines only", "\n\n\n"},
        {"too few texts", with(2, "0")},
        {"too many variables", with(4, "3")},
        {"one object too few", with(7, "7")},
        {"object count not a number", with(7, "otto")},
        {"too many locations", with(16, "4")},
        {"too few timers", with(20, "4")},
        {"object in a state it lacks", with(15, "9 -2")},
        {"location in a state it lacks", with(18, "3 0")},
        {"variable not a number", with(5, "cinque")},
        {"object state not a number", with(8, "uno 3")},
        {"location state not a number", with(17, "x 1")},
        {"timer not a number", with(25, "sette")},
        {"current location not a number", with(0, "tre")},
        {"current location unknown", with(0, "99")},
        {"current location zero", with(0, "0")},
        {"current location carried", with(0, "-2")},
        {"previous location unknown", with(1, "4")},
        {"previous location negative", with(1, "-3")},
        {"last line missing", without(25)},
        {"a timer line missing", without(21)},
        {"an object line missing", without(10)},
    };
    const std::string before = StateAfter(PLAY_TO_KITCHEN);
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        WriteFile("partita", bad.content);
        const auto played = PlayTranscript<TestWorld>(std::string(PLAY_TO_KITCHEN) + R"(
            > carica
            > )" + PathOf("partita") + R"(
            Impossibile caricare la partita: il file non e' una partita di questo gioco, oppure
            e' danneggiato.\n\nSei in cucina, accanto al forno acceso.\n
            !Vedo una chiave
            !DRIN
        )");
        EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
        EXPECT_EQ(SavedState(*played.game), before);
    }
}

TEST_F(EngineSavedGames, PreviousLocationZeroIsAccepted) {
    std::vector<std::string> lines = Lines(GARDEN_STATE);
    lines[1] = "0";
    WriteFile("partita", Join(lines));
    const auto played = PlayTranscript<TestWorld>("> 2\n> " + PathOf("partita") + "\n");
    EXPECT_EQ(SavedState(*played.game), Join(lines));
}

// A file found wrong only at its last line must not leave the world half loaded for the new
// game that follows.
TEST_F(EngineSavedGames, AFailedLoadFromTheMenuLeavesTheInitialWorldForANewGame) {
    std::vector<std::string> lines = Lines(GARDEN_STATE);
    lines.back() = "sette";
    WriteFile("partita", Join(lines));
    const auto played = PlayTranscript<TestWorld>(R"(
        > 2
        > )" + PathOf("partita") + R"(
        oppure e' danneggiato.\nMenu principale:
        > 1
        \nSei in un atrio ampio e luminoso.
        Vedo una chiave.\nVedo una porta.\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(SavedState(*played.game), StateAfter("> 1\n"));
}

TEST_F(EngineSavedGames, SavingAndLoadingLetNoTimePass) {
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > suona
        > salva
        > )" + PathOf("partita") + R"(
        !DRIN
        > carica
        > )" + PathOf("partita") + R"(
        !DRIN
        > carica
        > )" + PathOf("manca") + R"(
        !DRIN
        > salva
        > )" + PathOf("manca/partita") +
                                     R"(
        Errore, impossibile salvare la partita: la cartella non esiste.\n
        !DRIN
        > canta
        DRIN!
    )");
}

TEST_F(EngineSavedGames, SavingIntoAMissingDirectoryFailsAndLeavesNothing) {
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > salva
        > )" + PathOf("manca/partita") +
                                     R"(
        Errore, impossibile salvare la partita: la cartella non esiste.\n\nSei nell'atrio.\n
    )");
    EXPECT_TRUE(Entries().empty());
}

TEST_F(EngineSavedGames, SavingOverADirectoryFailsAndLeavesItAsItWas) {
    fs::create_directory(PathOf("cartella"));
    WriteFile("cartella/dentro", "qualcosa\n");
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > salva
        > )" + PathOf("cartella") + R"(
        Errore, impossibile salvare la partita: c'e' gia' una cartella con quel nome.\n
    )");
    EXPECT_EQ(Entries(), std::set<std::string>{"cartella"});
    EXPECT_TRUE(fs::is_directory(PathOf("cartella")));
    EXPECT_EQ(ReadFile("cartella/dentro"), "qualcosa\n");
}

namespace {

// Lets files of this process grow to `bytes` at most while it lives, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

}  // namespace

TEST_F(EngineSavedGames, ASaveThatCannotBeWrittenWhollyKeepsTheOldFile) {
    const std::string old = GARDEN_STATE;
    WriteFile("partita", old);
    PlayedTranscript<TestWorld> played;
    {
        const FileSizeLimit fullDisk(16);
        played = PlayTranscript<TestWorld>(std::string(PLAY_TO_KITCHEN) + R"(
            > salva
            > )" + PathOf("partita") + R"(
            > s
            Errore, impossibile salvare la partita: il disco e' pieno.\n
            !Partita salvata
        )");
    }
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(ReadFile("partita"), old);
    EXPECT_EQ(Entries(), std::set<std::string>{"partita"});
}

namespace {

const std::string CONTROL_REFUSED = "il nome non puo' contenere caratteri di controllo.\n";
const std::string TOO_LONG = "il nome e' troppo lungo.\n";

struct NameCase {
    std::string what;
    std::string name;
    std::string reason;
};

}  // namespace

// A name the file system would read otherwise than typed is refused before anything is
// opened: a NUL would cut it short and name another file, and a line cut for its length would
// name a shorter path.
TEST_F(EngineSavedGames, NamesWithControlCharactersOrTooLongForAPathAreRefused) {
    const std::string here = dir.string() + "/";
    const std::vector<NameCase> cases = {
        {"a NUL", here + std::string("sa\0ve", 5), CONTROL_REFUSED},
        {"a tab", here + "sa\tve", CONTROL_REFUSED},
        {"an escape sequence", here + "\x1b[31msa", CONTROL_REFUSED},
        {"a delete", here + "sa\x7f", CONTROL_REFUSED},
        {"a carriage return inside", here + "sa\rve", CONTROL_REFUSED},
        {"a line longer than any path", here + std::string(5000, 's'), TOO_LONG},
        // Cut where it has blanks, it must not pass for the shorter name they would trim to.
        {"a line cut among blanks",
         here + std::string(Ludo::MAX_PATH_LENGTH - here.size() - 10, 's') + std::string(20, ' ') +
             "coda",
         TOO_LONG},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directory(dir);
        // What the name before the NUL names: it must be neither loaded nor overwritten.
        WriteFile("sa", GARDEN_STATE);
        const auto played = PlayTranscript<TestWorld>(std::string(PLAY_TO_KITCHEN) + R"(
            > salva
            > )" + c.name + R"(
            Errore, impossibile salvare la partita: )" +
                                                      c.reason + R"(
            > carica
            > )" + c.name + R"(
            Impossibile caricare la partita: )" + c.reason +
                                                      R"(\nSei in cucina
        )");
        EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
        EXPECT_EQ(SavedState(*played.game), StateAfter(PLAY_TO_KITCHEN));
        EXPECT_EQ(Entries(), std::set<std::string>{"sa"});
        EXPECT_EQ(ReadFile("sa"), GARDEN_STATE);
    }
}

TEST_F(EngineSavedGames, NamesUpToTheFileSystemsLimitsAreUsedWhole) {
    const std::string longest(255, 'n');
    fs::create_directories(dir / std::string(250, 'a') / std::string(250, 'b'));
    const std::string deep =
        PathOf(std::string(250, 'a') + "/" + std::string(250, 'b') + "/" + std::string(200, 'c'));
    for (const std::string& name : {PathOf(longest), deep}) {
        SCOPED_TRACE(name.size());
        const auto played = PlayTranscript<TestWorld>(std::string(PLAY_TO_KITCHEN) + R"(
            > salva
            > )" + name + R"(
            !Errore
            > s
            > carica
            > )" + name + R"(
            \nSei in cucina
            !Impossibile
            !Errore
        )");
        EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
        EXPECT_EQ(SavedState(*played.game), KITCHEN_STATE);
        std::ifstream saved(name);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), KITCHEN_STATE);
    }
}

// A load reads no further than a generous bound above the longest state the world can write,
// so even a file of many gigabytes without a line break is refused at once.
TEST_F(EngineSavedGames, AFileFarLongerThanAnyStateIsRefusedAtOnce) {
    const struct {
        const char* what;
        std::string start;
        off_t size;
        bool loads;
    } cases[] = {
        {"a sparse file of 20 GB", "", off_t{20} << 30, false},
        {"a state followed by a megabyte of NUL bytes", GARDEN_STATE, off_t{1} << 20, false},
        {"a state followed by a few blank lines", GARDEN_STATE + "\n\n\n", 0, true},
    };
    const std::string before = StateAfter(PLAY_TO_KITCHEN);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("partita", c.start);
        if (c.size > 0 && truncate(PathOf("partita").c_str(), c.size) != 0) {
            GTEST_SKIP() << "this file system holds no file of " << c.size << " bytes";
        }
        const auto start = std::chrono::steady_clock::now();
        const auto played = PlayTranscript<TestWorld>(std::string(PLAY_TO_KITCHEN) + R"(
            > carica
            > )" + PathOf("partita") + "\n");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        const std::string reply = played.io->Output().substr(played.io->ReadMarks().back());
        EXPECT_EQ(reply.find("non e' una partita di questo gioco") != std::string::npos, !c.loads)
            << reply;
        EXPECT_EQ(SavedState(*played.game), c.loads ? GARDEN_STATE : before);
    }
}

TEST_F(EngineSavedGames, AnExistingFileIsReplacedOnlyWhenThePlayerAgrees) {
    // Not a saved game at all: whatever it holds must survive a no, byte for byte.
    const std::string notes = "Appunti: non dimenticare il forno.\r\n\x01\xff senza fine riga";
    WriteFile("appunti", notes);
    const std::string question =
        "Il file \"" + PathOf("appunti") + "\" esiste gia'. Vuoi sostituirlo? (S/N) ";
    const auto played = PlayTranscript<TestWorld>(std::string(PLAY_TO_KITCHEN) + R"(
        > salva
        > )" + PathOf("appunti") + R"(
        )" + question + R"(
        > forse
        )" + question + R"(
        > n
        La partita non e' stata salvata.\n\nSei in cucina, accanto al forno acceso.\n
        !Partita salvata
        !DRIN
        > salva
        > )" + PathOf("appunti") + R"(
        > Si
        Partita salvata nel file ")" + PathOf("appunti") +
                                                  R"(".\n
        !DRIN
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(ReadFile("appunti"), KITCHEN_STATE);
    EXPECT_EQ(Entries(), std::set<std::string>{"appunti"});

    // The no, on its own, leaves the file exactly as it was.
    WriteFile("appunti", notes);
    PlayTranscript<TestWorld>(std::string(PLAY_TO_KITCHEN) + "> salva\n> " + PathOf("appunti") +
                              "\n> no\n");
    EXPECT_EQ(ReadFile("appunti"), notes);
}

// A player who asked to save or load by mistake backs out with an empty or blank name, from
// the menu and in play, and no time passes.
TEST_F(EngineSavedGames, ABlankNameCancelsSavingAndLoading) {
    for (const std::string blank : {"", "   ", " \t "}) {
        SCOPED_TRACE("name '" + blank + "'");
        EXPECT_TRANSCRIPT(TestWorld, R"(
            > 2
            >)" + blank + R"(
            Caricamento annullato.\nMenu principale:
            !Impossibile
            > 1
            > suona
            > salva
            >)" + blank + R"(
            Salvataggio annullato.\n\nSei nell'atrio.\n
            !Errore
            !DRIN
            > carica
            >)" + blank + R"(
            Caricamento annullato.\n\nSei nell'atrio.\n
            !Impossibile
            !DRIN
            > canta
            DRIN!
        )");
        EXPECT_TRUE(Entries().empty());
    }
}

TEST_F(EngineSavedGames, BlanksAroundANameAreNotPartOfIt) {
    const auto played = PlayTranscript<TestWorld>(std::string(PLAY_TO_KITCHEN) + R"(
        > salva
        >   )" + PathOf("partita") + " \t " + R"(
        Partita salvata nel file ")" + PathOf("partita") +
                                                  R"(".\n
        > lascia chiave
        > carica
        > )" + "\t " + PathOf("partita") + "  " + R"(
        !Impossibile
        !Errore
        > inventario
        - una chiave
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(Entries(), std::set<std::string>{"partita"});
    EXPECT_EQ(ReadFile("partita"), KITCHEN_STATE);
}

// The load question names the games of the current directory that would load, newest first,
// and nothing else: not a file of another world, a hidden file, a directory or a pipe.
TEST_F(EngineSavedGames, TheLoadQuestionNamesTheSavedGamesHereNewestFirst) {
    // The directory of the test's files is the current one while the test runs.
    struct WorkingIn {
        explicit WorkingIn(const fs::path& dir) : before(fs::current_path()) {
            fs::current_path(dir);
        }
        ~WorkingIn() { fs::current_path(before); }
        fs::path before;
    } workingIn(dir);
    const auto play = [] { return PlayTranscript<TestWorld>("> 2\n>\n").io->Output(); };
    EXPECT_EQ(play().find("Partite salvate"), std::string::npos);

    WriteFile("appunti", "Il pollo va cotto a lungo.\n");
    WriteFile(".nascosta", GARDEN_STATE);
    fs::create_directory(PathOf("cartella"));
    ASSERT_EQ(mkfifo(PathOf("tubo").c_str(), 0600), 0);
    const auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 12; ++i) {
        const std::string name = "partita" + std::to_string(i);
        WriteFile(name, i % 2 == 0 ? GARDEN_STATE : KITCHEN_STATE);
        fs::last_write_time(PathOf(name), now - std::chrono::minutes(12 - i));
    }
    const std::string output = play();
    EXPECT_NE(output.find("Partite salvate qui: partita11, partita10, partita9, partita8, "
                          "partita7, partita6, partita5, partita4, partita3, partita2.\n"
                          "Nome della partita da caricare:\n"),
              std::string::npos)
        << output;
}

namespace {

// A game played on `script` that keeps an unfinished game in `kept`.
std::vector<std::string> PlayKeeping(const std::string& kept, const std::string& script,
                                     std::string* state = nullptr) {
    const Transcript transcript(script);
    auto io = std::make_unique<ScriptedIOManager>(transcript.TypedLines());
    const ScriptedIOManager& seen = *io;
    TestWorld game(std::move(io));
    game.KeepUnfinishedGameIn(kept);
    game.Run();
    if (state != nullptr) {
        *state = SavedState(game);
    }
    return transcript.Check(seen);
}

}  // namespace

// A game left when the input ends is kept, privately, and offered at the next start: taken up
// again it goes on where it was; declined, the menu comes and the game stays kept.
TEST_F(EngineSavedGames, AnUnfinishedGameIsKeptAndOfferedAtTheNextStart) {
    const std::string kept = PathOf("stato/partita-in-corso");
    auto failures = PlayKeeping(kept, std::string(PLAY_TO_KITCHEN) + R"(
        > prendi la torta
        Fatto.\n
    )");
    EXPECT_TRUE(failures.empty()) << DescribeFailures(failures);
    const std::string left = StateAfter(std::string(PLAY_TO_KITCHEN) + "> prendi la torta\n");
    EXPECT_EQ(ReadFile("stato/partita-in-corso"), left);
    EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(PathOf("stato")).permissions() & fs::perms::all, fs::perms::owner_all);

    std::string state;
    failures = PlayKeeping(kept, R"(
        C'e' una partita lasciata a meta'. Vuoi riprenderla? (S/N)\s
        !Menu principale
        > si
        \nSei in cucina, accanto al forno acceso.\n
        !Menu principale
        !Ti svegli
        > i
        - una torta
    )",
                           &state);
    EXPECT_TRUE(failures.empty()) << DescribeFailures(failures);

    // Left again, one turn later.
    EXPECT_EQ(ReadFile("stato/partita-in-corso"), state);
    failures = PlayKeeping(kept, R"(
        > no
        Menu principale:
    )");
    EXPECT_TRUE(failures.empty()) << DescribeFailures(failures);
    EXPECT_EQ(ReadFile("stato/partita-in-corso"), state);
}

// Only a game in progress is kept, and a game that ends, whatever way, leaves nothing behind.
TEST_F(EngineSavedGames, AGameThatEndsOrHasNotBegunLeavesNothingToTakeUp) {
    const std::string kept = PathOf("partita-in-corso");
    const struct {
        const char* what;
        std::string script;
    } cases[] = {
        {"the input ends at the menu", "> 4\n>\n"},
        {"a quit answered yes", std::string(PLAY_TO_KITCHEN) + "> fine\n> s\n"},
        {"a death", "> 1\n> e\n> salta\n"},
        {"a victory", "> 1\n> prendi chiave\n> apri porta\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("partita-in-corso", GARDEN_STATE);
        PlayKeeping(kept, "> no\n" + c.script);
        EXPECT_EQ(fs::exists(kept), std::string(c.what) == "the input ends at the menu");
    }
    // A kept file that is no game of this world is not offered.
    WriteFile("partita-in-corso", "qualcosa\n");
    const auto failures = PlayKeeping(kept, R"(
        Menu principale:
        !riprenderla
        > 1
    )");
    EXPECT_TRUE(failures.empty()) << DescribeFailures(failures);
}

// A name typed on a system that ends lines CR LF names the file without the CR, and a line of
// nothing but the CR backs out, as an empty line does.
TEST_F(EngineSavedGames, ACarriageReturnEndingANameIsTheLineEnd) {
    const auto played = PlayTranscript<TestWorld>(std::string(PLAY_TO_KITCHEN) + R"(
        > salva
        > )" + PathOf("partita") + "\r" + R"(
        Partita salvata nel file ")" + PathOf("partita") +
                                                  R"(".\n
        > salva
        > )" + "\r" + R"(
        Salvataggio annullato.\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(Entries(), std::set<std::string>{"partita"});
}

// Input that fails to be read ends the run as its end does, keeping the game in progress, and
// only then is the failure reported to the caller.
TEST_F(EngineSavedGames, AnInputThatFailsKeepsTheGameThenReportsTheFailure) {
    class FailingInput : public ScriptedIOManager {
    public:
        using ScriptedIOManager::ScriptedIOManager;

    protected:
        void NextLine(std::string& line) override {
            try {
                ScriptedIOManager::NextLine(line);
            } catch (const InputEnded&) {
                throw InputFailed();
            }
        }
    };
    const Transcript transcript(PLAY_TO_KITCHEN);
    TestWorld game(std::make_unique<FailingInput>(transcript.TypedLines()));
    game.KeepUnfinishedGameIn(PathOf("partita-in-corso"));
    EXPECT_THROW(game.Run(), InputFailed);
    EXPECT_EQ(ReadFile("partita-in-corso"), SavedState(game));
}

// A save or a load through a link another user planted in a shared folder is refused, saying
// why, and the file the link leads to is neither replaced nor read.
TEST_F(EngineSavedGames, ALinkPlantedInASharedFolderIsRefusedSayingWhy) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "planting a link as another user needs root";
    }
    chmod(dir.c_str(), 0755);
    fs::create_directory(PathOf("condivisa"));
    chmod(PathOf("condivisa").c_str(), 01777);
    WriteFile("partita", GARDEN_STATE);
    ASSERT_TRUE(PlantLinkAs(65534, PathOf("partita"), PathOf("condivisa/trappola")));
    const std::string refused =
        "il nome e' un collegamento simbolico di un altro utente, in una cartella condivisa.\\n";
    EXPECT_TRANSCRIPT(TestWorld, std::string(PLAY_TO_KITCHEN) + R"(
        > salva
        > )" + PathOf("condivisa/trappola") +
                                     R"(
        Errore, impossibile salvare la partita: )" +
                                     refused + R"(
        > carica
        > )" + PathOf("condivisa/trappola") +
                                     R"(
        Impossibile caricare la partita: )" +
                                     refused + R"(
        !Partita caricata
    )");
    EXPECT_EQ(ReadFile("partita"), GARDEN_STATE);
}
