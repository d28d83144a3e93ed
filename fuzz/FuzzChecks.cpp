#include "fuzz/FuzzChecks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include <ternorbis/engine/UndoHistory.h>

namespace ternorbis {

namespace {

namespace fs = std::filesystem;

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

}  // namespace

void MakeNonGames() {
    std::error_code failed;
    fs::create_directory(FileNameFor(DIRECTORY_NAME), failed);
    Check(!failed && mkfifo(FileNameFor(PIPE_NAME).c_str(), 0600) == 0);
    fs::create_symlink("/dev/zero", FileNameFor(ENDLESS_NAME), failed);
    Check(!failed);
}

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

std::string WithoutSavedGameLists(std::string output) {
    const std::string listed = "Partite salvate qui: ";
    for (std::size_t at = output.find(listed); at != std::string::npos;
         at = output.find(listed, at)) {
        output.erase(at, output.find('\n', at) - at);
    }
    return output;
}

void WriteFileOver(const std::string& name, const unsigned char* data, std::size_t size) {
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    Check(fd >= 0 && pwrite(fd, data, size, 0) == static_cast<ssize_t>(size) &&
          ftruncate(fd, static_cast<off_t>(size)) == 0 && close(fd) == 0);
}

const std::string& SavingCheck::AtPrompt(OrbisGame& game) {
    state.clear();
    game.WriteState(stateStream);
    if (state != checked) {
        std::istringstream in(state);
        game.ReadState(in);
        Check(StateOf(game) == state);
        checked.swap(state);
    }
    return checked;
}

void UndoCheck::StartOver() {
    movesBefore.clear();
    inStep = true;
    prompted = false;
}

namespace {

// Whether `printed`, the text of a turn after a move taken back whose reply begins at `reply`,
// shows the world as `before`, the text of the turn at the prompt of that move, did: after that
// reply, the blank line that begins the turn and the first line of the place's description,
// all that follows must be how `before` ends.
bool ShownAsBefore(const std::string& printed, std::size_t reply, const std::string& before) {
    std::size_t at = reply;
    for (int line = 0; line < 3 && at != std::string::npos; ++line) {
        at = printed.find('\n', at + 1);
    }
    if (at == std::string::npos) {
        return false;
    }
    ++at;
    const std::size_t length = printed.size() - at;
    return length <= before.size() &&
           before.compare(before.size() - length, length, printed, at, length) == 0;
}

}  // namespace

void UndoCheck::AtPrompt(const OrbisGame& game, const FuzzConsole& io, const std::string& state) {
    const std::string& printed = io.PrintedSincePrompt();
    const std::size_t reply = io.TakenBackAt();
    const std::size_t count = game.MovesToTakeBack();
    const bool takenBack = prompted && reply != std::string::npos;
    if (!prompted) {
        Check(count == 0);
    } else if (count == 0) {
        movesBefore.clear();
        inStep = true;
    } else if (count == countAtPrompt + 1) {
        movesBefore.push_back(last);
    } else if (count + 1 == countAtPrompt && takenBack) {
        if (countAtPrompt == UndoHistory::DEFAULT_DEPTH && state == last.state) {
            // With the history full, a fatal move drops the oldest, and taken back leaves one
            // move less: then the world is the one before it, and which moves the history holds
            // can no longer be told until it is empty again. A move that changed nothing, taken
            // back, looks the same.
            Check(ShownAsBefore(printed, reply, last.printed));
            inStep = false;
        } else if (inStep) {
            const Prompt& before = movesBefore.back();
            Check(state == before.state && ShownAsBefore(printed, reply, before.printed));
            movesBefore.pop_back();
        }
    } else if (count == countAtPrompt && takenBack) {
        // A fatal move, made and taken back at the question after the death.
        Check(!inStep || (state == last.state && ShownAsBefore(printed, reply, last.printed)));
    } else {
        Check(count == countAtPrompt);
        // With the history full, a move made drops the oldest and leaves the count as it is:
        // which moves it holds can no longer be told until it is empty again.
        inStep = inStep && count < UndoHistory::DEFAULT_DEPTH;
    }
    Check(!inStep || movesBefore.size() == count);
    prompted = true;
    countAtPrompt = count;
    last.state = state;
    last.printed = printed;
}

}  // namespace ternorbis
