#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <ternorbis/engine/OrbisGame.h>
#include "fuzz/FuzzConsole.h"

namespace ternorbis {

// The checks the harnesses share, for any game.

// Makes, once per process, things in the current directory that are no saved game and that a
// player may name at the file name prompt: a directory ("cartella"), a named pipe ("tubo") and
// a device that reads without end ("zero").
void MakeNonGames();

// Checks what a run left and takes its saved games away, in one pass over the directory, so
// that the next input finds it as this one did and every finding replays on its own: the
// things MakeNonGames made must be intact, and every other name must be one the game may
// create (FileNameFor's).
void CheckAndClearDirectory();

bool GameOver(PlayState state);

// The output without the lists of saved games, which name the files of the same modification
// time in another order when the clock ticked between two saves in one run and not in another.
std::string WithoutSavedGameLists(std::string output);

// Writes `size` bytes of `data` over the file `name`, made if missing. Truncating it to
// nothing first would make some file systems write the old one out to disk at every input, to
// guard against a crash between the truncation and the new data: here that guard only makes
// fuzzing slow.
void WriteFileOver(const std::string& name, const unsigned char* data, std::size_t size);

// Checks that the state of a game at a command prompt is what a save of it would load:
// writing it, reading that back and writing again gives the same text. A state already checked
// is not checked again: most lines a fuzzer types change nothing, and writing the state alone
// costs a third of the check.
class SavingCheck {
public:
    SavingCheck() = default;
    SavingCheck(const SavingCheck&) = delete;
    SavingCheck& operator=(const SavingCheck&) = delete;

    // Checks the state of `game`, and returns it.
    const std::string& AtPrompt(OrbisGame& game);

private:
    std::string state;
    std::string checked;
    StringSink stateSink{state};
    std::ostream stateStream{&stateSink};
};

// Checks every move taken back: the world after ANNULLA is the world at the prompt of the move
// it took back, and the turn that follows shows it as that prompt's turn did, but for the first
// line of the place's description, long the first time a place is seen and short ever after.
// Play is deterministic and the saved state is all a turn hands on to the next, so this is the
// same as saying that after any sequence of commands and any number of ANNULLA the saved state
// is the one that replaying the sequence without the undone moves would give, and what the
// player is shown of it is too. Fails on a world taken back to anything else or shown otherwise,
// a fatal move taken back to anything else, and a count of moves to take back that changes
// otherwise than by one move made or taken back, or by all of them forgotten.
class UndoCheck {
public:
    // Forgets the run before: call before each run of the game.
    void StartOver();
    // Compares `state`, the world of `game` at a command prompt, and the turn `io` printed up to
    // the prompt, with those at the last prompt, knowing from the count of moves to take back
    // what happened in between.
    void AtPrompt(const OrbisGame& game, const FuzzConsole& io, const std::string& state);

private:
    // The world at a command prompt and what was printed since the prompt before.
    struct Prompt {
        std::string state;
        std::string printed;
    };

    // The moves that can be taken back, oldest first, each as its prompt was.
    std::vector<Prompt> movesBefore;
    // Whether movesBefore holds exactly the moves the history holds.
    bool inStep = true;
    bool prompted = false;
    std::size_t countAtPrompt = 0;
    Prompt last;
};

}  // namespace ternorbis
