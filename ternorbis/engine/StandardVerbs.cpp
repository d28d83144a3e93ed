#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>
#include <ternorbis/engine/World.h>

namespace ternorbis {

bool OrbisGame::AnswerScenery(bool examining) {
    const int term = commandTerms[1];
    if (!IsSceneryTerm(term)) {
        return false;
    }
    const std::string& reply = world->scenery[static_cast<std::size_t>(SCENERY_TERM - term)].reply;
    if (!examining) {
        io->Print(Message(messages::SCENERY_USED));
    } else if (reply.empty()) {
        io->Print(Message(messages::SCENERY_EXAMINED));
    } else {
        io->Print(reply);
        io->NewLine();
    }
    return true;
}

void OrbisGame::Move(int target) {
    if (target == 0) {
        io->Print(Message(messages::NO_EXIT));
        return;
    }
    MoveTo(target);
}

void OrbisGame::ListObjectsHere() {
    if (objectLines.size() != world->objects.size()) {
        objectLines.assign(world->objects.size(), ObjectLine{});
    }
    auto line = objectLines.begin();
    for (const auto& entry : world->objects) {
        const ObObject& object = entry.second;
        if (object.GetLocation() == currentLocation) {
            if (line->state != object.GetState()) {
                line->state = object.GetState();
                line->text = Message(messages::OBJECT_HERE, object.GetShortText());
            }
            io->Print(line->text);
        }
        ++line;
    }
}

void OrbisGame::Look() {
    const std::string& text = GetLocationHere().GetLongText();
    if (text.empty()) {
        io->Print(Message(messages::NOTHING_SPECIAL_HERE));
        return;
    }
    io->Print(text);
    io->NewLine();
}

void OrbisGame::LookAt() {
    if (AnswerScenery(true)) {
        return;
    }
    const ObObject* const object = world->objects.Find(commandTerms[1]);
    if (object == nullptr) {
        io->Print(Message(messages::LOOK_AT_WHAT));
        return;
    }
    const std::string& text = object->GetLongText();
    if (text.empty()) {
        io->Print(Message(messages::NOTHING_SPECIAL_SEEN));
        return;
    }
    io->Print(text);
    io->NewLine();
}

void OrbisGame::Take() {
    if (AnswerScenery(false)) {
        return;
    }
    ObObject* const found = world->objects.Find(commandTerms[1]);
    if (found == nullptr) {
        io->Print(Message(messages::TAKE_WHAT));
        return;
    }
    ObObject& object = *found;
    if (object.GetLocation() == CARRIED) {
        io->Print(Message(messages::ALREADY_CARRIED));
    } else if (!object.IsFixed()) {
        object.SetLocation(CARRIED);
        io->Print(Message(messages::TAKEN));
    } else if (object.GetKind() == KIND_PLANT) {
        io->Print(Message(messages::TAKE_PLANT));
    } else if (object.GetKind() == KIND_ANIMAL || object.GetKind() == KIND_PERSON) {
        io->Print(Message(messages::TAKE_CREATURE));
    } else {
        io->Print(Message(messages::TAKE_FIXED));
    }
}

void OrbisGame::Drop() {
    if (AnswerScenery(false)) {
        return;
    }
    ObObject* const found = world->objects.Find(commandTerms[1]);
    if (found == nullptr) {
        io->Print(Message(messages::DROP_WHAT));
        return;
    }
    ObObject& object = *found;
    if (object.GetLocation() != CARRIED) {
        io->Print(Message(messages::NOT_CARRIED));
        return;
    }
    object.SetLocation(currentLocation);
    io->Print(Message(messages::DROPPED));
}

void OrbisGame::Inventory() {
    io->Print(Message(messages::INVENTORY));
    std::list<ObObject*> carried;
    GetCarriedObjects(carried);
    if (carried.empty()) {
        io->Print(Message(messages::INVENTORY_EMPTY));
    }
    for (const ObObject* object : carried) {
        io->Print(Message(messages::INVENTORY_ITEM, object->GetShortText()));
    }
}

void OrbisGame::TalkTo() {
    if (AnswerScenery(false)) {
        return;
    }
    const ObObject* const object = world->objects.Find(commandTerms[1]);
    if (object == nullptr) {
        io->Print(Message(messages::TALK_TO_WHOM));
        return;
    }
    switch (object->GetKind()) {
        case KIND_THING:
            io->Print(Message(messages::TALK_TO_THING));
            break;
        case KIND_PLANT:
            io->Print(Message(messages::TALK_TO_PLANT));
            break;
        case KIND_ANIMAL:
            io->Print(Message(messages::TALK_TO_ANIMAL));
            break;
        case KIND_PERSON:
            io->Print(Message(messages::TALK_TO_PERSON));
            break;
        default:
            io->Print(Message(messages::TALK_TO_OTHER));
            break;
    }
}

void OrbisGame::Insult() {
    if (AnswerScenery(false)) {
        return;
    }
    const ObObject* const object = world->objects.Find(commandTerms[1]);
    if (object == nullptr) {
        io->Print(Message(messages::INSULT_WHOM));
        return;
    }
    switch (object->GetKind()) {
        case KIND_THING:
            io->Print(Message(messages::INSULT_THING));
            break;
        case KIND_PLANT:
            io->Print(Message(messages::INSULT_PLANT));
            break;
        case KIND_ANIMAL:
            io->Print(Message(messages::INSULT_ANIMAL));
            break;
        case KIND_PERSON:
            io->Print(Message(messages::INSULT_PERSON));
            break;
        default:
            io->Print(Message(messages::INSULT_OTHER));
            break;
    }
}

void OrbisGame::Attack() {
    if (AnswerScenery(false)) {
        return;
    }
    const ObObject* const object = world->objects.Find(commandTerms[1]);
    if (object == nullptr) {
        io->Print(Message(messages::ATTACK_WHOM));
        return;
    }
    switch (object->GetKind()) {
        case KIND_PLANT:
            io->Print(Message(messages::ATTACK_PLANT));
            break;
        case KIND_ANIMAL:
            io->Print(Message(messages::ATTACK_ANIMAL));
            break;
        case KIND_PERSON:
            io->Print(Message(messages::ATTACK_PERSON));
            break;
        default:
            io->Print(commandTerms[0] == terms::KILL ? Message(messages::KILL_OTHER)
                                                     : Message(messages::ATTACK_OTHER));
            break;
    }
}

}  // namespace ternorbis
