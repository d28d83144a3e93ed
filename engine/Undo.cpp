/*
 * Wires the undo word into the game: PrepareUndo claims the word and hands the world's fields to
 * the history, TakeBackMove reports whether a move came back, and AskAfterDeath offers undo as a
 * third answer after a death.
 */
#include <string>
#include <vector>

#include "engine/OrbisGame.h"
#include "util/TextUtils.h"

namespace {

const char* const UNDO_WORD = "ANNULLA";
const char* const MOVE_TAKEN_BACK = "Ultima mossa annullata.\n";
const char* const NOTHING_TO_TAKE_BACK = "Non c'e' nessuna mossa da annullare.\n";
const char* const UNDO_AFTER_DEATH = "Scrivi ANNULLA per ritirare la mossa fatale.\n";
const char* const PLAY_AGAIN = "Vuoi giocare ancora? (S/N) ";

}  // namespace

void OrbisGame::PrepareUndo() {
    WordInfo& word = lexicon.Entry(UNDO_WORD);
    // Undo works only if the game's vocabulary left the word with no term (term 0); otherwise undo
    // stays off and the word keeps its term.
    undoAvailable = word.term == 0;
    if (undoAvailable) {
        word.roles |= WordInfo::UNDO;
    }
    // WorldFields takes pointers to the entries that exist at this moment, so entries added to
    // these tables later are never saved or restored.
    undoHistory.Watch(
        WorldFields(currentLocation, previousLocation, strings, ints, objects, locations, timers));
}

void OrbisGame::TakeBackMove() {
    io->Print(undoHistory.TakeBack() ? MOVE_TAKEN_BACK : NOTHING_TO_TAKE_BACK);
}

OrbisGame::AfterDeath OrbisGame::AskAfterDeath() {
    // With undo off or nothing to take back, the plain yes/no question is used.
    if (!undoAvailable || undoHistory.Empty()) {
        return io->AskYesNo(PLAY_AGAIN) ? AfterDeath::PlayAgain : AfterDeath::Stop;
    }
    io->Print(UNDO_AFTER_DEATH);
    // The yes/no question of the console, with one more answer.
    for (;;) {
        std::string answer;
        io->AskLine(PLAY_AGAIN, answer);
        // This check sees the line as typed, before the upper-casing below.
        if (IsUndoCommand(answer)) {
            return AfterDeath::TakeBack;
        }
        Ludo::ToUpper(answer);
        if (!answer.empty() && answer[0] == 'S') {
            return AfterDeath::PlayAgain;
        }
        if (!answer.empty() && answer[0] == 'N') {
            return AfterDeath::Stop;
        }
    }
}
