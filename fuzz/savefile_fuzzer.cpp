// Loads the fuzzer's bytes as a saved game at a turn of a game in progress, then plays a few
// turns in whatever world the load left. Either the load succeeds silently and the state it
// gave survives being written and read back unchanged, or it fails with the "not valid"
// message and leaves the world exactly as it was. Anything else is a finding, as are crashes,
// sanitizer reports and exceptions escaping the run.
//
// The game is built once per process and run again for each input, which plays as a new game
// would (the play fuzzer checks that): building the world costs more than the rest of a run.
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzConsole.h"
#include "game/Bitmancer.h"

using namespace ternorbis;

namespace {

const char* const FILE_NAME = "fuzzed";
const char* const ASKED = "Nome della partita da caricare:\n > ";
const char* const NOT_VALID =
    "Impossibile caricare la partita: il file non e' una partita di questo gioco, oppure e' "
    "danneggiato.\n";

// A new game past the prologue's five stops, a move and the wardrobe opened: then the load.
const std::vector<std::string> BEFORE_LOAD = {"1", "", "", "", "", "", "n", "apri armadio"};
// Turns that describe, list, let time pass and move, so that the timers, exits and actions
// meet whatever world the load left.
const std::vector<std::string> AFTER_LOAD = {"i", "g",       "aspetta", "e",    "n",
                                             "o", "aspetta", "s",       "fine", "s"};

// Bitmancer, checked around the command that loads.
class LoadingGame : public Bitmancer {
public:
    explicit LoadingGame(std::unique_ptr<FuzzConsole> console)
        : Bitmancer(std::move(console)), io(static_cast<FuzzConsole&>(*GetIO())) {}

    // Runs the game again on `lines`.
    void Play(std::vector<std::string> lines) {
        io.StartOver(std::move(lines));
        Run();
    }

protected:
    void ExecuteCommand(int location, const std::vector<int>& terms) override {
        // The load command is the line after those before it.
        if (io.LinesRead().size() != BEFORE_LOAD.size() + 1) {
            Bitmancer::ExecuteCommand(location, terms);
            return;
        }
        const std::string before = StateOf(*this);
        const std::size_t replyStart = io.Output().size();
        Bitmancer::ExecuteCommand(location, terms);
        std::string reply = io.Output().substr(replyStart);
        // The fuzzed file is named before the question whenever it would load.
        const std::string listed = "Partite salvate qui: " + FileNameFor(FILE_NAME) + ".\n";
        if (reply.compare(0, listed.size(), listed) == 0) {
            reply.erase(0, listed.size());
        }
        const std::string after = StateOf(*this);
        if (reply == std::string(ASKED) + NOT_VALID) {
            Check(after == before);
            return;
        }
        Check(reply == std::string(ASKED) + "Partita caricata dal file \"" +
                           FileNameFor(FILE_NAME) + "\".\n");
        std::istringstream again(after);
        ReadState(again);
        Check(StateOf(*this) == after);
    }

private:
    FuzzConsole& io;
};

// Writes the input over the file of the last one. Truncating it to nothing first would make
// some file systems write the old one out to disk at every input, to guard against a crash
// between the truncation and the new data: here that guard only makes fuzzing slow.
void WriteFuzzedFile(const unsigned char* data, std::size_t size) {
    const int fd = open(FileNameFor(FILE_NAME).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    Check(fd >= 0 && pwrite(fd, data, size, 0) == static_cast<ssize_t>(size) &&
          ftruncate(fd, static_cast<off_t>(size)) == 0 && close(fd) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterPrivateDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    WriteFuzzedFile(data, size);
    std::vector<std::string> lines = BEFORE_LOAD;
    lines.insert(lines.end(), {"carica", FILE_NAME});
    lines.insert(lines.end(), AFTER_LOAD.begin(), AFTER_LOAD.end());
    static LoadingGame game(std::make_unique<FuzzConsole>());
    game.Play(std::move(lines));
    return 0;
}
