#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzConsole.h"

namespace ternorbis {

// A game of type `Game` played on typed lines and checked at every command prompt: its state
// must survive saving and, when undo is checked, every move taken back must give back the world
// before it. Every turn ends at a command prompt, so every state a turn leaves, the only states
// the save command can write, is checked; the questions, file names and continue stops inside
// a turn would mostly see the same world again.
template <typename Game>
class PlaySession {
public:
    explicit PlaySession(bool checkingUndo) : undoChecked(checkingUndo) {
        auto console = std::make_unique<FuzzConsole>();
        io = console.get();
        game = std::make_unique<Game>(std::move(console));
        io->beforeCommand = [this] {
            const std::string& state = saving.AtPrompt(*game);
            if (undoChecked) {
                undo.AtPrompt(*game, *io, state);
            }
        };
    }
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Plays `lines` on the game, run again, then checks what the run left: a run may stop
    // before its lines do only when the game is over, and the directory must hold what
    // CheckAndClearDirectory allows, which it then clears.
    void Play(std::vector<std::string> lines) {
        const std::size_t lineCount = lines.size();
        undo.StartOver();
        io->StartOver(std::move(lines));
        game->Run();
        Check(io->LinesRead().size() == lineCount || GameOver(game->GetPlayState()));
        CheckAndClearDirectory();
    }

    FuzzConsole* io = nullptr;  // owned by the game
    std::unique_ptr<Game> game;

private:
    bool undoChecked;
    SavingCheck saving;
    UndoCheck undo;
};

// How often an input is played on a new game too, to check that a game run again is as good
// as a new one: rarely enough to cost little, often enough to try thousands of inputs a run.
constexpr unsigned long NEW_GAME_EVERY = 128;

// Plays `lines` on the game the process keeps for it, and every NEW_GAME_EVERY inputs on a new
// game too, which must answer exactly as the kept one did and end in the same state. The game
// is built once per process and run again for each input, which is what makes fuzzing fast:
// building the world costs more than playing most inputs.
template <typename Game>
void PlayOnKeptGame(std::vector<std::string> lines, bool checkingUndo) {
    static PlaySession<Game> kept(checkingUndo);
    static unsigned long inputs = 0;
    if (++inputs % NEW_GAME_EVERY != 0) {
        kept.Play(std::move(lines));
        return;
    }
    kept.Play(lines);
    PlaySession<Game> fresh(checkingUndo);
    fresh.Play(std::move(lines));
    Check(WithoutSavedGameLists(kept.io->Output()) == WithoutSavedGameLists(fresh.io->Output()) &&
          StateOf(*kept.game) == StateOf(*fresh.game));
}

}  // namespace ternorbis
