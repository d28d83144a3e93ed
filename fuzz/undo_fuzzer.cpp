// Plays Bitmancer on commands chosen by the fuzzer's bytes, ANNULLA among them, and checks every
// move taken back (UndoCheck): the world after ANNULLA is the world at the prompt of the move it
// took back. Findings, besides crashes and sanitizer reports, are those of UndoCheck.
//
// Input: each byte chooses a command from a table of the game's commands (its low seven bits)
// and whether the next one follows on the same line (its high bit).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzConsole.h"
#include "game/Bitmancer.h"

using namespace ternorbis;

namespace {

// The commands of the shortest road through the game and others that take, drop, repeat, mend
// and refer back, with ANNULLA several times over so that moves are often taken back, and the
// empty line of continue stops.
const char* const COMMANDS[] = {"n",
                                "s",
                                "e",
                                "o",
                                "a",
                                "b",
                                "apri armadio",
                                "prendi pollo",
                                "cucina pollo",
                                "aspetta",
                                "mangia pollo",
                                "prendi chiave",
                                "guarda ficus",
                                "apri porta",
                                "prendi pistola",
                                "leggi libro",
                                "riponi pistola",
                                "accarezza cane",
                                "gnu is not unix",
                                "nasconditi dietro il paravento",
                                "estrai pistola",
                                "guarda",
                                "esci",
                                "spara al rididova",
                                "logiciel libre",
                                "",
                                "annulla",
                                "annulla",
                                "annulla",
                                "annulla",
                                "ancora",
                                "prendi tutto",
                                "lascia tutto",
                                "lascia il pollo",
                                "i",
                                "prendilo",
                                "oops pollo",
                                "xyzzy",
                                "sali",
                                "scendi",
                                "ricomincia",
                                "fine",
                                "1"};
constexpr std::size_t COMMAND_COUNT = sizeof COMMANDS / sizeof COMMANDS[0];

// The menu's new game and the prologue's five stops.
const std::vector<std::string> NEW_GAME = {"1", "", "", "", "", ""};

// Bitmancer, looked at at every command prompt.
class UndoGame : public Bitmancer {
public:
    UndoGame()
        : Bitmancer(std::make_unique<FuzzConsole>()), io(static_cast<FuzzConsole&>(*GetIO())) {
        io.beforeCommand = [this] { undo.AtPrompt(*this, io, StateOf(*this)); };
    }

    void Play(std::vector<std::string> lines) {
        undo.StartOver();
        io.StartOver(std::move(lines));
        Run();
    }

private:
    FuzzConsole& io;
    UndoCheck undo;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterPrivateDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::vector<std::string> lines = NEW_GAME;
    bool joined = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char* const command = COMMANDS[(data[i] & 0x7F) % COMMAND_COUNT];
        if (joined) {
            lines.back() += std::string(", ") + command;
        } else {
            lines.emplace_back(command);
        }
        joined = (data[i] & 0x80) != 0;
    }
    static UndoGame game;
    game.Play(std::move(lines));
    return 0;
}
