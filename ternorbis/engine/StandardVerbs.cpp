/*
 * Carries out the engine's standard verbs for the current command in commandTerms, where element 0
 * holds the verb term and element 1 its object term. Each verb that takes an object first offers
 * that term to AnswerScenery, which answers for scenery and ends the verb. Otherwise the object is
 * found by its term in worldTables->objects, and the reply is chosen by the object's location,
 * fixedness or kind. Replies go out through gameIO as texts built by Message from message ids.
 * Listing the objects here keeps a per-object cache, objectLines, in step with the object table.
 */
#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>
#include <ternorbis/engine/World.h>
#include <ternorbis/engine/WorldLayer.h>

namespace ternorbis {

// Answers for the command's object term when it is a scenery term, returning true so that the
// calling verb does nothing more; false leaves the verb to look for an object. Scenery entries are
// indexed downward from SCENERY_TERM, so the term SCENERY_TERM - 2 picks entry 2.
bool OrbisGame::AnswerScenery(bool examining) {
    const int term = commandTerms[1];
    if (!IsSceneryTerm(term)) {
        return false;
    }
    const std::string& reply =
        worldTables->scenery[static_cast<std::size_t>(SCENERY_TERM - term)].reply;
    // Every verb except examining gets the one generic reply; examining shows the entry's own
    // reply, or a generic one when that reply is empty.
    if (!examining) {
        gameIO->Print(Message(messages::SCENERY_USED));
    } else if (reply.empty()) {
        gameIO->Print(Message(messages::SCENERY_EXAMINED));
    } else {
        gameIO->Print(reply);
        gameIO->NewLine();
    }
    return true;
}

void OrbisGame::Move(int target) {
    // A target of 0 stands for no exit in that direction, so the player stays where they are.
    if (target == 0) {
        gameIO->Print(Message(messages::NO_EXIT));
        return;
    }
    MoveTo(target);
}

void OrbisGame::ListObjectsHere() {
    // When a world layer is present, it lists the objects itself and the cache below is not used.
    if (worldLayer != nullptr) {
        worldLayer->ListObjects();
        return;
    }
    // objectLines runs parallel to the object table in its iteration order; when the table's size
    // changes, every cached line is dropped and each is built again.
    if (objectLines.size() != worldTables->objects.size()) {
        objectLines.assign(worldTables->objects.size(), ObjectLine{});
    }
    auto line = objectLines.begin();
    for (const auto& entry : worldTables->objects) {
        const ObObject& object = entry.second;
        if (object.GetLocation() == currentLocation) {
            // A line's text is rebuilt only when the object's state differs from the cached one,
            // so an unchanged object reuses the text from earlier calls.
            if (line->state != object.GetState()) {
                line->state = object.GetState();
                line->text = Message(messages::OBJECT_HERE, object.GetShortText());
            }
            gameIO->Print(line->text);
        }
        // Advanced for every object, not only those here, so that each cache position keeps
        // matching its object in the table.
        ++line;
    }
}

void OrbisGame::Look() {
    // An empty long text gets a stock reply instead of a blank line.
    const std::string& text = GetLocationHere().GetLongText();
    if (text.empty()) {
        gameIO->Print(Message(messages::NOTHING_SPECIAL_HERE));
        return;
    }
    gameIO->Print(text);
    gameIO->NewLine();
}

void OrbisGame::LookAt() {
    if (AnswerScenery(true)) {
        return;
    }
    const ObObject* const object = worldTables->objects.Find(commandTerms[1]);
    if (object == nullptr) {
        gameIO->Print(Message(messages::LOOK_AT_WHAT));
        return;
    }
    const std::string& text = object->GetLongText();
    if (text.empty()) {
        gameIO->Print(Message(messages::NOTHING_SPECIAL_SEEN));
        return;
    }
    gameIO->Print(text);
    gameIO->NewLine();
}

void OrbisGame::Take() {
    if (AnswerScenery(false)) {
        return;
    }
    ObObject* const found = worldTables->objects.Find(commandTerms[1]);
    if (found == nullptr) {
        gameIO->Print(Message(messages::TAKE_WHAT));
        return;
    }
    ObObject& object = *found;
    // The checks run in order: an object already carried, then any unfixed object is taken, and
    // only fixed objects get a refusal chosen by kind, with animals and persons sharing one reply.
    if (object.GetLocation() == CARRIED) {
        gameIO->Print(Message(messages::ALREADY_CARRIED));
    } else if (!object.IsFixed()) {
        object.SetLocation(CARRIED);
        gameIO->Print(Message(messages::TAKEN));
    } else if (object.GetKind() == KIND_PLANT) {
        gameIO->Print(Message(messages::TAKE_PLANT));
    } else if (object.GetKind() == KIND_ANIMAL || object.GetKind() == KIND_PERSON) {
        gameIO->Print(Message(messages::TAKE_CREATURE));
    } else {
        gameIO->Print(Message(messages::TAKE_FIXED));
    }
}

void OrbisGame::Drop() {
    if (AnswerScenery(false)) {
        return;
    }
    ObObject* const found = worldTables->objects.Find(commandTerms[1]);
    if (found == nullptr) {
        gameIO->Print(Message(messages::DROP_WHAT));
        return;
    }
    ObObject& object = *found;
    // Only a carried object can be dropped, and it is placed at the current location.
    if (object.GetLocation() != CARRIED) {
        gameIO->Print(Message(messages::NOT_CARRIED));
        return;
    }
    object.SetLocation(currentLocation);
    gameIO->Print(Message(messages::DROPPED));
}

void OrbisGame::Inventory() {
    gameIO->Print(Message(messages::INVENTORY));
    std::list<ObObject*> carried;
    GetCarriedObjects(carried);
    // The heading is always printed, so an empty inventory shows the heading followed by the empty
    // notice.
    if (carried.empty()) {
        gameIO->Print(Message(messages::INVENTORY_EMPTY));
    }
    for (const ObObject* object : carried) {
        gameIO->Print(Message(messages::INVENTORY_ITEM, object->GetShortText()));
    }
}

void OrbisGame::TalkTo() {
    if (AnswerScenery(false)) {
        return;
    }
    const ObObject* const object = worldTables->objects.Find(commandTerms[1]);
    if (object == nullptr) {
        gameIO->Print(Message(messages::TALK_TO_WHOM));
        return;
    }
    // Kinds other than the four listed get the TALK_TO_OTHER reply.
    switch (object->GetKind()) {
        case KIND_THING:
            gameIO->Print(Message(messages::TALK_TO_THING));
            break;
        case KIND_PLANT:
            gameIO->Print(Message(messages::TALK_TO_PLANT));
            break;
        case KIND_ANIMAL:
            gameIO->Print(Message(messages::TALK_TO_ANIMAL));
            break;
        case KIND_PERSON:
            gameIO->Print(Message(messages::TALK_TO_PERSON));
            break;
        default:
            gameIO->Print(Message(messages::TALK_TO_OTHER));
            break;
    }
}

void OrbisGame::Insult() {
    if (AnswerScenery(false)) {
        return;
    }
    const ObObject* const object = worldTables->objects.Find(commandTerms[1]);
    if (object == nullptr) {
        gameIO->Print(Message(messages::INSULT_WHOM));
        return;
    }
    // Kinds are handled as in TalkTo, with INSULT_OTHER for any kind not listed.
    switch (object->GetKind()) {
        case KIND_THING:
            gameIO->Print(Message(messages::INSULT_THING));
            break;
        case KIND_PLANT:
            gameIO->Print(Message(messages::INSULT_PLANT));
            break;
        case KIND_ANIMAL:
            gameIO->Print(Message(messages::INSULT_ANIMAL));
            break;
        case KIND_PERSON:
            gameIO->Print(Message(messages::INSULT_PERSON));
            break;
        default:
            gameIO->Print(Message(messages::INSULT_OTHER));
            break;
    }
}

void OrbisGame::Attack() {
    if (AnswerScenery(false)) {
        return;
    }
    const ObObject* const object = worldTables->objects.Find(commandTerms[1]);
    if (object == nullptr) {
        gameIO->Print(Message(messages::ATTACK_WHOM));
        return;
    }
    // Things have no case of their own here and fall to the default, where the verb picks the
    // reply; the kill and attack verbs both route to this method, so commandTerms[0] tells them
    // apart.
    switch (object->GetKind()) {
        case KIND_PLANT:
            gameIO->Print(Message(messages::ATTACK_PLANT));
            break;
        case KIND_ANIMAL:
            gameIO->Print(Message(messages::ATTACK_ANIMAL));
            break;
        case KIND_PERSON:
            gameIO->Print(Message(messages::ATTACK_PERSON));
            break;
        default:
            gameIO->Print(commandTerms[0] == terms::KILL ? Message(messages::KILL_OTHER)
                                                         : Message(messages::ATTACK_OTHER));
            break;
    }
}

}  // namespace ternorbis
