#include <string>
#include <utility>
#include <vector>

#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>
#include <ternorbis/engine/UndoHistory.h>
#include <ternorbis/engine/World.h>
#include <ternorbis/engine/WorldLayer.h>

namespace ternorbis {

void OrbisGame::ForgetCommands() {
    nextCommand = typedLine.size();
    lastParsed = Parsed::Nothing;
    refusedCommand.clear();
    referent = 0;
}

void OrbisGame::DropRestOfLine() {
    if (FindNextCommand()) {
        gameIO->Print(Message(messages::REST_DROPPED));
    }
    nextCommand = typedLine.size();
}

bool OrbisGame::RunTypedCommand() {
    // A question asked while the command is read, which thing it means, ends the line as a
    // question asked while it runs does.
    const unsigned long reads = gameIO->ReadCount();
    std::size_t position = nextCommand;
    Parsed parsed = ParseCommand(typedLine, position);
    nextCommand = position;
    const std::string* text = &typedLine;
    if (parsed == Parsed::Correct) {
        parsed = ParseCorrection();
        text = &mendedCommand;
    } else {
        NoteOutcome(typedLine, parsed);
    }
    if (answeredWithCommand) {
        // The player answered which object with a command: it takes the place of the line.
        answeredWithCommand = false;
        DropRestOfLine();
        typedLine = std::move(answerLine);
        nextCommand = 0;
        return true;
    }
    const bool asked = gameIO->ReadCount() != reads;
    // The command as typed, which taking it back will name.
    const std::string_view typed(text->data() + commandBegin, commandEnd - commandBegin);
    switch (parsed) {
        case Parsed::Repeat:
            if (lastParsed == Parsed::Nothing) {
                gameIO->Print(Message(messages::NOTHING_TO_REPEAT));
                return false;
            }
            // What the player named then may be out of view by now.
            commandTerms = lastTerms;
            if (!StillInView()) {
                return false;
            }
            if (lastParsed == Parsed::Undo) {
                TakeBackMove();
                return true;
            }
            return Perform(lastParsed, typed);
        case Parsed::Undo:
            TakeBackMove();
            return true;
        case Parsed::Command:
        case Parsed::All:
            return Perform(parsed, typed) && !asked;
        case Parsed::Correct:
            // A correction that is itself a correction has nothing left to mend with.
            gameIO->Print(Message(messages::CORRECT_WITH_WHAT));
            return false;
        case Parsed::Refused:
        case Parsed::Nothing:
            break;
    }
    return false;
}

OrbisGame::Parsed OrbisGame::ParseCorrection() {
    if (refusedCommand.empty()) {
        gameIO->Print(Message(messages::NOTHING_TO_CORRECT));
        return Parsed::Nothing;
    }
    if (commandEnd <= commandBegin) {
        gameIO->Print(Message(messages::CORRECT_WITH_WHAT));
        return Parsed::Nothing;
    }
    mendedCommand = refusedCommand;
    mendedCommand.replace(refusedWordBegin, refusedWordEnd - refusedWordBegin, typedLine,
                          commandBegin, commandEnd - commandBegin);
    std::size_t start = 0;
    const Parsed parsed = ParseCommand(mendedCommand, start);
    NoteOutcome(mendedCommand, parsed);
    return parsed;
}

void OrbisGame::NoteOutcome(const std::string& text, Parsed parsed) {
    switch (parsed) {
        case Parsed::Refused:
            refusedCommand.clear();
            // Only an unknown word can be mended, perhaps the same one mistyped again.
            if (unknownEnd > unknownBegin) {
                refusedCommand.assign(text, commandBegin, commandEnd - commandBegin);
                refusedWordBegin = unknownBegin - commandBegin;
                refusedWordEnd = unknownEnd - commandBegin;
            }
            break;
        case Parsed::Command:
        case Parsed::All:
        case Parsed::Undo:
            lastParsed = parsed;
            lastTerms = commandTerms;
            refusedCommand.clear();
            break;
        case Parsed::Repeat:
            refusedCommand.clear();
            break;
        case Parsed::Correct:
        case Parsed::Nothing:
            break;
    }
}

bool OrbisGame::Perform(Parsed parsed, std::string_view typed) {
    const unsigned long reads = gameIO->ReadCount();
    // The world before the command, kept only if the command turns out to be a move.
    undoHistory->NoteWorld();
    commandAnswered = true;
    if (parsed == Parsed::All) {
        if (!ActOnAll(commandTerms.front())) {
            return false;
        }
    } else {
        ExecuteCommand(currentLocation, commandTerms);
    }
    if (playState == PlayState::Playing) {
        TickTimers();
    }
    // A fatal command is a move even when it let no time pass, so that it can be taken back.
    if (playState == PlayState::Dead || (playState == PlayState::Playing && advanceTimers)) {
        undoHistory->Keep(typed);
    }
    return commandAnswered && playState == PlayState::Playing && gameIO->ReadCount() == reads;
}

bool OrbisGame::ActOnAll(int verb) {
    const int from = verb == terms::TAKE ? currentLocation : CARRIED;
    std::vector<int> chosen;
    for (const auto& entry : worldTables->objects) {
        const ObObject& object = entry.second;
        // With a world layer, what is taken is whatever is listed in view, in and on things too.
        const bool wanted = worldLayer == nullptr || from == CARRIED
                                ? object.GetLocation() == from
                                : object.GetLocation() != CARRIED && worldLayer->InReach(object) &&
                                      worldLayer->Listed(object);
        if (wanted) {
            chosen.push_back(entry.first);
        }
    }
    if (chosen.empty()) {
        gameIO->Print(
            Message(verb == terms::TAKE ? messages::NOTHING_TO_TAKE : messages::NOTHING_TO_DROP));
        return false;
    }
    const unsigned long reads = gameIO->ReadCount();
    for (const int id : chosen) {
        std::string name = worldTables->objects.Get(id).GetShortText();
        if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') {
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
        }
        gameIO->Print(Message(messages::EACH_OBJECT, name));
        commandTerms.assign({verb, id});
        referent = id;
        ExecuteCommand(currentLocation, commandTerms);
        // A question or the end of the game ends the round as well.
        if (playState != PlayState::Playing || gameIO->ReadCount() != reads) {
            break;
        }
    }
    return true;
}

}  // namespace ternorbis
