#pragma once

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzConsole.h"

namespace ternorbis {

// A game of type `Game` that loads a saved game in the middle of a game in progress, checked
// around the command that loads: either the load succeeds silently and the state it gave
// survives being written and read back unchanged, or it fails with the "not valid" message and
// leaves the world exactly as it was. Then a few turns are played in whatever world the load
// left.
template <typename Game>
class LoadingGame : public Game {
public:
    // The file loaded, as typed at the file name prompt.
    static constexpr const char* FILE_NAME = "fuzzed";

    // Plays `before`, then loads, then plays `after`.
    LoadingGame(const std::vector<std::string>& before, const std::vector<std::string>& after)
        : Game(std::make_unique<FuzzConsole>()),
          io(static_cast<FuzzConsole&>(*this->GetIO())),
          loadLine(before.size()) {
        lines = before;
        lines.insert(lines.end(), {"carica", FILE_NAME});
        lines.insert(lines.end(), after.begin(), after.end());
    }

    // Runs the game again on its lines, with the bytes `data` as the file loaded.
    void Play(const unsigned char* data, std::size_t size) {
        WriteFileOver(FileNameFor(FILE_NAME), data, size);
        io.StartOver(lines);
        this->Run();
    }

protected:
    void ExecuteCommand(int location, const std::vector<int>& terms) override {
        if (io.LinesRead().size() != loadLine + 1) {
            Game::ExecuteCommand(location, terms);
            return;
        }
        const std::string before = StateOf(*this);
        const std::size_t replyStart = io.Output().size();
        Game::ExecuteCommand(location, terms);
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
        this->ReadState(again);
        Check(StateOf(*this) == after);
    }

private:
    static constexpr const char* ASKED = "Nome della partita da caricare:\n > ";
    static constexpr const char* NOT_VALID =
        "Impossibile caricare la partita: il file non e' una partita di questo gioco, oppure e' "
        "danneggiato.\n";

    FuzzConsole& io;
    // The index of the line that loads.
    std::size_t loadLine;
    std::vector<std::string> lines;
};

}  // namespace ternorbis
