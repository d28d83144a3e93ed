// Plays Bitmancer on the fuzzer's bytes, one typed line per line, until the input ends.
// Findings: a crash, a sanitizer report, an exception escaping the run, a run that outlives
// its input (libFuzzer's -timeout), a run that stops while the player still has lines to type
// and no game is over, a state of the world that saving and loading would not give back, a
// save that replaces something other than a saved game or leaves a temporary file behind, and
// a game run again that plays otherwise than a new one.
//
// The game is built once per process and run again for each input, which is what makes
// fuzzing fast: building the world costs more than playing most inputs.
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "fuzz/FuzzConsole.h"
#include "game/Bitmancer.h"

using namespace ternorbis;

namespace {

namespace fs = std::filesystem;

// Names the player may type at the file name prompt for things that are no saved game: a
// directory, a named pipe, and a device that reads without end.
const char* const DIRECTORY_NAME = "cartella";
const char* const PIPE_NAME = "tubo";
const char* const ENDLESS_NAME = "zero";

bool NonGamesIntact() {
    return fs::is_directory(FileNameFor(DIRECTORY_NAME)) && fs::is_fifo(FileNameFor(PIPE_NAME)) &&
           fs::is_character_file(FileNameFor(ENDLESS_NAME));
}

bool IsNonGame(const std::string& name) {
    return name == FileNameFor(DIRECTORY_NAME) || name == FileNameFor(PIPE_NAME) ||
           name == FileNameFor(ENDLESS_NAME);
}

// Makes the things that are no saved game, once per process.
void MakeNonGames() {
    std::error_code failed;
    fs::create_directory(FileNameFor(DIRECTORY_NAME), failed);
    Check(!failed && mkfifo(FileNameFor(PIPE_NAME).c_str(), 0600) == 0);
    fs::create_symlink("/dev/zero", FileNameFor(ENDLESS_NAME), failed);
    Check(!failed);
}

// Checks what a run left and takes its saved games away, in one pass over the directory, so
// that the next input finds it as this one did and every finding replays on its own. Every
// name the game may create begins as FileNameFor's do; anything else is a leftover.
void CheckAndClearDirectory() {
    Check(NonGamesIntact());
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (!IsNonGame(name)) {
            Check(name.rfind(FileNameFor(""), 0) == 0);
            fs::remove_all(entry.path());
        }
    }
}

bool GameOver(PlayState state) {
    return state == PlayState::Quitting || state == PlayState::Won || state == PlayState::Dead;
}

// A game whose state is checked at every command prompt: the game as it is must be what a
// save of it would load, so writing it, reading that back and writing again gives the same text.
// Every turn ends at a command prompt, so every state a turn leaves, the only states the save
// command can write, is checked; the questions, file names and continue stops inside a turn
// would mostly see the same world again. A state already checked is not checked again: most
// lines a fuzzer types change nothing, and writing the state alone costs a third of the check.
class Session {
public:
    Session() {
        auto console = std::make_unique<FuzzConsole>();
        io = console.get();
        game = std::make_unique<Bitmancer>(std::move(console));
        io->beforeCommand = [this] { CheckStateSurvivesSaving(); };
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    FuzzConsole* io = nullptr;  // owned by the game
    std::unique_ptr<Bitmancer> game;

private:
    void CheckStateSurvivesSaving() {
        state.clear();
        game->WriteState(stateStream);
        if (state == checked) {
            return;
        }
        std::istringstream in(state);
        game->ReadState(in);
        Check(StateOf(*game) == state);
        checked.swap(state);
    }

    std::string state;
    std::string checked;
    StringSink stateSink{state};
    std::ostream stateStream{&stateSink};
};

// Plays `lines` on the session's game, then checks what the run left.
void Play(Session& session, std::vector<std::string> lines) {
    const std::size_t lineCount = lines.size();
    session.io->StartOver(std::move(lines));
    session.game->Run();
    Check(session.io->LinesRead().size() == lineCount || GameOver(session.game->GetPlayState()));
    CheckAndClearDirectory();
}

// The output without the lists of saved games, which name the files of the same modification
// time in another order when the clock ticked between two saves in one run and not in another.
std::string WithoutSavedGameLists(std::string output) {
    const std::string listed = "Partite salvate qui: ";
    for (std::size_t at = output.find(listed); at != std::string::npos;
         at = output.find(listed, at)) {
        output.erase(at, output.find('\n', at) - at);
    }
    return output;
}

// How often an input is played on a new game too, to check that a game run again is as good
// as a new one: rarely enough to cost little, often enough to try thousands of inputs a run.
constexpr unsigned long NEW_GAME_EVERY = 128;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterPrivateDirectory();
    MakeNonGames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static Session reused;
    static unsigned long inputs = 0;
    std::vector<std::string> lines = SplitLines(data, size);
    if (++inputs % NEW_GAME_EVERY != 0) {
        Play(reused, std::move(lines));
        return 0;
    }
    Play(reused, lines);
    Session fresh;
    Play(fresh, std::move(lines));
    Check(WithoutSavedGameLists(reused.io->Output()) == WithoutSavedGameLists(fresh.io->Output()) &&
          StateOf(*reused.game) == StateOf(*fresh.game));
    return 0;
}
