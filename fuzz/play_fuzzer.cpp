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

// The directory as every input finds it: no saved game from an earlier input, so that every
// finding replays on its own, and the things that are no saved game.
void PrepareDirectory() {
    const bool intact = NonGamesIntact();
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (!intact || (name != FileNameFor(DIRECTORY_NAME) && name != FileNameFor(PIPE_NAME) &&
                        name != FileNameFor(ENDLESS_NAME))) {
            fs::remove_all(entry.path());
        }
    }
    if (intact) {
        return;
    }
    std::error_code failed;
    fs::create_directory(FileNameFor(DIRECTORY_NAME), failed);
    Check(!failed && mkfifo(FileNameFor(PIPE_NAME).c_str(), 0600) == 0);
    fs::create_symlink("/dev/zero", FileNameFor(ENDLESS_NAME), failed);
    Check(!failed);
}

// Every name the game may create begins as FileNameFor's do; anything else is a leftover.
bool OnlySavedGamesMade() {
    for (const auto& entry : fs::directory_iterator(".")) {
        if (entry.path().filename().string().rfind(FileNameFor(""), 0) != 0) {
            return false;
        }
    }
    return true;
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
        std::string state = StateOf(*game);
        if (state == checked) {
            return;
        }
        std::istringstream in(state);
        game->ReadState(in);
        Check(StateOf(*game) == state);
        checked = std::move(state);
    }

    std::string checked;
};

// Plays `lines` on the session's game, then checks what the run left.
void Play(Session& session, std::vector<std::string> lines) {
    PrepareDirectory();
    const std::size_t lineCount = lines.size();
    session.io->StartOver(std::move(lines));
    session.game->Run();
    Check((session.io->LinesRead().size() == lineCount || GameOver(session.game->GetPlayState())) &&
          NonGamesIntact() && OnlySavedGamesMade());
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
constexpr unsigned long NEW_GAME_EVERY = 64;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterPrivateDirectory();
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
