/*
 * Sets up and uses the undo command. PrepareUndo claims a lexicon word for undo and gives the
 * history the world's changeable fields. TakeBackMove restores the newest kept move and echoes its
 * command in a readable form. AskAfterDeath adds a take-back answer to the play-again question
 * whenever a kept move exists. PrepareUndo has to run before the other two, since they rely on
 * undoAvailable and on the watched fields.
 */
#include <string>
#include <vector>

#include <ternorbis/engine/Lexicon.h>
#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/UndoHistory.h>
#include <ternorbis/engine/World.h>
#include <ternorbis/engine/WorldLayer.h>
#include <ternorbis/util/TextUtils.h>

namespace ternorbis {

namespace {

const char* const UNDO_WORD = "ANNULLA";

// A command as the player typed it, for a reply: lower case, its words and apostrophes only.
std::string Cleaned(const std::string& command) {
    std::string cleaned;
    for (const char c : command) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || digit || c == '\'') {
            cleaned += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        } else if (!cleaned.empty() && cleaned.back() != ' ') {
            cleaned += ' ';
        }
    }
    while (!cleaned.empty() && cleaned.back() == ' ') {
        cleaned.pop_back();
    }
    return cleaned;
}

}  // namespace

void OrbisGame::PrepareUndo() {
    WordInfo& word = lexicon->Entry(UNDO_WORD);
    // The word gets the UNDO role only when its entry has no term (0). A word that a game term
    // already uses keeps that meaning, and undo then stays off for the whole game.
    undoAvailable = word.term == 0;
    if (undoAvailable) {
        word.roles |= WordInfo::UNDO;
    }
    undoHistory->Watch(WorldFields(
        currentLocation, previousLocation, worldTables->strings, worldTables->ints,
        worldTables->objects, worldTables->locations, worldTables->timers,
        worldLayer != nullptr ? worldLayer->Fields() : std::vector<WorldLayer::FieldRun>{}));
}

void OrbisGame::TakeBackMove() {
    std::string command;
    if (!undoHistory->TakeBack(command)) {
        gameIO->Print(Message(messages::NOTHING_TO_TAKE_BACK));
        return;
    }
    gameIO->Print(Message(messages::MOVE_TAKEN_BACK, Cleaned(command)));
}

OrbisGame::AfterDeath OrbisGame::AskAfterDeath() {
    // If undo is off, or no move is kept, the question is asked as a plain yes/no.
    if (!undoAvailable || undoHistory->Empty()) {
        return gameIO->AskYesNo(Message(messages::PLAY_AGAIN)) ? AfterDeath::PlayAgain
                                                               : AfterDeath::Stop;
    }
    gameIO->Print(Message(messages::UNDO_AFTER_DEATH));
    // The yes/no question of the console, with one more answer.
    for (;;) {
        std::string answer;
        gameIO->AskLine(Message(messages::PLAY_AGAIN), answer);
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

}  // namespace ternorbis
