// Plays Bitmancer on commands chosen by the fuzzer's bytes, ANNULLA among them, and checks every
// move taken back: the world after ANNULLA is the world at the prompt of the move it took back.
// Play is deterministic and the saved state is all a turn hands on to the next, so this is the
// same as saying that after any sequence of commands and any number of ANNULLA the saved state
// is the one that replaying the sequence without the undone moves would give. Findings, besides
// crashes and sanitizer reports: a world taken back to anything else, a fatal move taken back
// to anything else, and a count of moves to take back that changes otherwise than by one move
// made or taken back, or by all of them forgotten.
//
// Input: each byte chooses a command from a table of the game's commands (its low seven bits)
// and whether the next one follows on the same line (its high bit).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <ternorbis/engine/UndoHistory.h>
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
        io.beforeCommand = [this] { AtPrompt(); };
    }

    void Play(std::vector<std::string> lines) {
        movesBefore.clear();
        inStep = true;
        prompted = false;
        io.StartOver(std::move(lines));
        Run();
    }

private:
    // Compares the world with the one at the last prompt, knowing from the count of moves to
    // take back what happened in between.
    void AtPrompt() {
        std::string state = StateOf(*this);
        const std::size_t count = MovesToTakeBack();
        const bool takenBack =
            prompted && io.Output().find("Annullato: ", outputAtPrompt) != std::string::npos;
        if (!prompted) {
            Check(count == 0);
        } else if (count == 0) {
            movesBefore.clear();
            inStep = true;
        } else if (count == countAtPrompt + 1) {
            movesBefore.push_back(stateAtPrompt);
        } else if (count + 1 == countAtPrompt && takenBack) {
            if (inStep) {
                Check(state == movesBefore.back());
                movesBefore.pop_back();
            }
        } else if (count == countAtPrompt && takenBack) {
            // A fatal move, made and taken back at the question after the death.
            Check(!inStep || state == stateAtPrompt);
        } else {
            Check(count == countAtPrompt);
            // With the history full, a move made drops the oldest and leaves the count as it
            // is: which moves it holds can no longer be told until it is empty again.
            inStep = inStep && count < UndoHistory::DEFAULT_DEPTH;
        }
        Check(!inStep || movesBefore.size() == count);
        prompted = true;
        countAtPrompt = count;
        stateAtPrompt = std::move(state);
        outputAtPrompt = io.Output().size();
    }

    FuzzConsole& io;
    // The world before each move that can be taken back, oldest first.
    std::vector<std::string> movesBefore;
    // Whether movesBefore holds exactly the moves the history holds.
    bool inStep = true;
    bool prompted = false;
    std::size_t countAtPrompt = 0;
    std::string stateAtPrompt;
    std::size_t outputAtPrompt = 0;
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
