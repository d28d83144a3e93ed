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
        io->Print("Lascia perdere, non e' importante.\n");
    } else if (reply.empty()) {
        io->Print("Non e' importante.\n");
    } else {
        io->Print(reply);
        io->NewLine();
    }
    return true;
}

void OrbisGame::Move(int target) {
    if (target == 0) {
        io->Print("Di qui non puoi andare.\n");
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
                line->text.assign("Vedo ").append(object.GetShortText()).append(".\n");
            }
            io->Print(line->text);
        }
        ++line;
    }
}

void OrbisGame::Look() {
    const std::string& text = GetLocationHere().GetLongText();
    if (text.empty()) {
        io->Print("Non vedo niente di speciale.\n");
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
        io->Print("Non ho capito. Cosa vuoi guardare?!?\n");
        return;
    }
    const std::string& text = object->GetLongText();
    if (text.empty()) {
        io->Print("Non vedo niente di speciale.\n");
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
        io->Print("Non ho capito. Cosa vuoi prendere?!?\n");
        return;
    }
    ObObject& object = *found;
    if (object.GetLocation() == CARRIED) {
        io->Print("Ce l'hai gia'.\n");
    } else if (!object.IsFixed()) {
        object.SetLocation(CARRIED);
        io->Print("Fatto.\n");
    } else if (object.GetKind() == KIND_PLANT) {
        io->Print("Lascia quella pianta li' dov'e'.\n");
    } else if (object.GetKind() == KIND_ANIMAL || object.GetKind() == KIND_PERSON) {
        io->Print("Non vuole farsi prendere.\n");
    } else {
        io->Print("Stai scherzando?\n");
    }
}

void OrbisGame::Drop() {
    if (AnswerScenery(false)) {
        return;
    }
    ObObject* const found = world->objects.Find(commandTerms[1]);
    if (found == nullptr) {
        io->Print("Non ho capito. Cosa vuoi lasciare?!?\n");
        return;
    }
    ObObject& object = *found;
    if (object.GetLocation() != CARRIED) {
        io->Print("Non l'hai con te.\n");
        return;
    }
    object.SetLocation(currentLocation);
    io->Print("Fatto.\n");
}

void OrbisGame::Inventory() {
    io->Print("Possiedi:\n");
    std::list<ObObject*> carried;
    GetCarriedObjects(carried);
    if (carried.empty()) {
        io->Print("- Un bel nulla.\n");
    }
    for (const ObObject* object : carried) {
        io->Print("- " + object->GetShortText() + "\n");
    }
}

void OrbisGame::TalkTo() {
    if (AnswerScenery(false)) {
        return;
    }
    const ObObject* const object = world->objects.Find(commandTerms[1]);
    if (object == nullptr) {
        io->Print("Non ho capito. Con chi vuoi parlare?!?\n");
        return;
    }
    switch (object->GetKind()) {
        case KIND_THING:
            io->Print("Hai una bella fantasia, davvero!\n");
            break;
        case KIND_PLANT:
            io->Print("Adesso vuoi pure parlare con le piante?\n");
            break;
        case KIND_ANIMAL:
            io->Print("Quest'avventura non si intitola 'Il dottor Dolittle'.\n");
            break;
        case KIND_PERSON:
            io->Print("Non sembra voler parlare con te.\n");
            break;
        default:
            io->Print("Stai scherzando?\n");
            break;
    }
}

void OrbisGame::Insult() {
    if (AnswerScenery(false)) {
        return;
    }
    const ObObject* const object = world->objects.Find(commandTerms[1]);
    if (object == nullptr) {
        io->Print("Non ho capito. Chi vuoi insultare?!?\n");
        return;
    }
    switch (object->GetKind()) {
        case KIND_THING:
            io->Print("Non credo che gli oggetti si offendano se insultati.\n");
            break;
        case KIND_PLANT:
            io->Print("Non si insultano le piante!\n");
            break;
        case KIND_ANIMAL:
            io->Print("Povera bestia, che male ti ha fatto?\n");
            break;
        case KIND_PERSON:
            io->Print("Non mi sembra una buona idea.\n");
            break;
        default:
            io->Print("Stai scherzando?\n");
            break;
    }
}

void OrbisGame::Attack() {
    if (AnswerScenery(false)) {
        return;
    }
    const ObObject* const object = world->objects.Find(commandTerms[1]);
    if (object == nullptr) {
        io->Print("Non ho capito. Chi vuoi uccidere?!?\n");
        return;
    }
    switch (object->GetKind()) {
        case KIND_PLANT:
            io->Print("Perche' vorresti fare del male ad una pianta innocente?\n");
            break;
        case KIND_ANIMAL:
            io->Print("Povera bestia, che male ti ha fatto?\n");
            break;
        case KIND_PERSON:
            io->Print("Che male ti ha fatto, scusa?\n");
            break;
        default:
            io->Print(commandTerms[0] == terms::KILL ? "Stai scherzando?\n"
                                                     : "Non e' una buona idea, credimi.\n");
            break;
    }
}

}  // namespace ternorbis
