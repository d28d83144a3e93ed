// Plays Bitmancer on the fuzzer's bytes, one typed line per line, until the input ends.
// Findings: a crash, a sanitizer report, an exception escaping the run, a run that outlives
// its input (libFuzzer's -timeout), a run that stops while the player still has lines to type
// and no game is over, a state of the world that saving and loading would not give back, and
// a save that replaces something other than a saved game or leaves a temporary file behind.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "fuzz/FuzzConsole.h"
#include "game/Bitmancer.h"

namespace {

namespace fs = std::filesystem;

// Names the player may type at the file name prompt for things that are no saved game: a
// directory, a named pipe, and a device that reads without end.
const char* const DIRECTORY_NAME = "cartella";
const char* const PIPE_NAME = "tubo";
const char* const ENDLESS_NAME = "zero";

void MakeNonGames() {
    std::error_code failed;
    fs::create_directory(FileNameFor(DIRECTORY_NAME), failed);
    if (failed || mkfifo(FileNameFor(PIPE_NAME).c_str(), 0600) != 0) {
        std::abort();
    }
    fs::create_symlink("/dev/zero", FileNameFor(ENDLESS_NAME), failed);
    if (failed) {
        std::abort();
    }
}

bool NonGamesIntact() {
    return fs::is_directory(FileNameFor(DIRECTORY_NAME)) && fs::is_fifo(FileNameFor(PIPE_NAME)) &&
           fs::is_character_file(FileNameFor(ENDLESS_NAME));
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

std::string StateOf(const OrbisGame& game) {
    std::ostringstream out;
    game.WriteState(out);
    return out.str();
}

// The game as it is must be what a save of it would load: writing it, reading that back and
// writing again gives the same text.
void CheckStateSurvivesSaving(OrbisGame& game) {
    const std::string state = StateOf(game);
    std::istringstream in(state);
    game.ReadState(in);
    if (StateOf(game) != state) {
        std::abort();
    }
}

bool GameOver(PlayState state) {
    return state == PlayState::Quitting || state == PlayState::Won || state == PlayState::Dead;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterPrivateDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    // No saved game survives from an earlier input, so every finding replays on its own.
    for (const auto& entry : fs::directory_iterator(".")) {
        fs::remove_all(entry.path());
    }
    MakeNonGames();
    std::vector<std::string> lines = SplitLines(data, size);
    const std::size_t lineCount = lines.size();
    auto console = std::make_unique<FuzzConsole>(std::move(lines));
    FuzzConsole& io = *console;
    Bitmancer game(std::move(console));
    io.beforeRead = [&game] { CheckStateSurvivesSaving(game); };
    game.Run();
    if ((io.LinesRead().size() < lineCount && !GameOver(game.GetPlayState())) ||
        !NonGamesIntact() || !OnlySavedGamesMade()) {
        std::abort();
    }
    return 0;
}
