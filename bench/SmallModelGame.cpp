/*
 * Builds the caretaker's cottage on the world model, in the same steps as the notary's house but
 * smaller: seven places, twelve objects and two doors. It also adds four numbers and three timers
 * that nothing in this file reads. BuildWorld fills the world tables before it hands objects to
 * the world model, and ShowPrologue prints the opening and moves the player to the hall.
 */
#include "bench/SmallModelGame.h"

#include <utility>

#include <ternorbis/engine/StandardTerms.h>
#include <ternorbis/world/WorldModel.h>

using namespace ternorbis;

namespace {

// The ids stay clear of the places (1 to 7) and the objects (101 to 112): the loops at the end add
// numbers 201 to 204 and timers 301 to 303.
constexpr int FIRST_NUMBER = 201;
constexpr int NUMBERS = 4;
constexpr int FIRST_TIMER = 301;
constexpr int TIMERS = 3;

}  // namespace

SmallModelGame::SmallModelGame(std::unique_ptr<IOManager> io) : OrbisGame(std::move(io)) {}

void SmallModelGame::ShowTitle() {
    GetIO()->Print("=== LA CASETTA DEL CUSTODE ===\n\n");
}

void SmallModelGame::ShowPrologue() {
    GetIO()->Print(
        "\nIl custode della villa e' andato a trovare la suocera e ti ha lasciato la sua\n"
        "casetta da guardare. Guardare, ha detto. Tu hai capito frugare.\n");
    MoveTo(HALL);
}

void SmallModelGame::BuildWorld(WorldTables& world) {
    SetupStandardVocabulary(world);
    WorldModel& model = UseWorldModel(world);

    // The exits a door joins are the door's: AddDoor sets them both ways.
    world.AddLocation(GARDEN, "Sei nell'orto.",
                      "Sei nell'orto del custode: cavoli in fila come soldatini. A nord,\n"
                      "l'ingresso della casetta.",
                      HALL, 0, 0, 0, 0, 0);
    // In the order north, south, east, west, up, down, the hall leads to BATHROOM, GARDEN,
    // KITCHEN, nothing and BEDROOM; its west stays 0 for the study door.
    world.AddLocation(HALL, "Sei nell'ingresso.",
                      "Sei in un ingresso che sa di minestrone. A est la cucina, a ovest la porta\n"
                      "dello studiolo, a nord il bagno; una scala ripida sale in camera, e a\n"
                      "sud si esce nell'orto.",
                      BATHROOM, GARDEN, KITCHEN, 0, BEDROOM, 0);
    world.AddLocation(KITCHEN, "Sei in cucina.",
                      "Sei in una cucina minuscola, dove tutto sta a portata di mestolo. Nel\n"
                      "pavimento c'e' una botola; a ovest si torna nell'ingresso.",
                      0, 0, 0, HALL, 0, 0);
    world.AddLocation(CELLAR, "Sei in cantina.",
                      "Sei in una cantina bassa, che sa di muffa e di vendemmie passate. La\n"
                      "botola e' in alto.",
                      0, 0, 0, 0, 0, 0);
    world.AddLocation(STUDY, "Sei nello studiolo.",
                      "Sei nello studiolo del custode, dove si tengono i conti dell'orto. La\n"
                      "porta, a est, da' sull'ingresso.",
                      0, 0, 0, 0, 0, 0);
    // The bedroom's only exit is down to HALL, the reverse of the hall's up.
    world.AddLocation(BEDROOM, "Sei in camera.",
                      "Sei nella camera del custode, con un letto che cigola solo a guardarlo.\n"
                      "La scala scende nell'ingresso.",
                      0, 0, 0, 0, 0, HALL);
    world.AddLocation(BATHROOM, "Sei in bagno.",
                      "Sei in un bagno con la vasca da piedi. A sud l'ingresso.", 0, HALL, 0, 0, 0,
                      0);
    // Each scenery word here comes with a text of its own.
    world.AddScenery(GARDEN, "cavoli cavolo orto", "Cavoli. Il custode li chiama per nome.");
    world.AddScenery(BEDROOM, "letto", "Cigola. Lo fa apposta.");
    world.AddScenery(BATHROOM, "vasca", "Una vasca da piedi, e basta cosi'.");

    // Two keys share a word, and a book is named in two.
    world.AddTerm(STUDY_DOOR, "porta");
    world.AddTerm(TRAPDOOR, "botola");
    world.AddTerm(CUPBOARD, "credenza");
    world.AddTerm(IRON_KEY, "chiave ferro");
    world.AddTerm(BRASS_KEY, "chiave ottone");
    world.AddTerm(STOVE, "stufa ghisa");
    world.AddTerm(DESK, "scrivania");
    world.AddTerm(LAMP, "lampada lume olio");
    world.AddTerm(RED_BOOK, "libro rosso quaderno");
    world.AddTerm(BOOKCASE, "scaffale scaffali");
    world.AddTerm(BARREL, "botte");
    world.AddTerm(WINE, "bottiglia vino");

    // Where a thing is held by another, its location here is NOWHERE: PutIn decides.
    const auto thing = [&world](int id, const char* name, const char* text, int location) {
        world.AddObject(id, name, text, location, false, KIND_THING);
    };
    // Each door object stands in the place its AddDoor names first: the study door in HALL, the
    // trapdoor in KITCHEN.
    thing(STUDY_DOOR, "una porta", "La porta dello studiolo, con la serratura d'ottone.", HALL);
    thing(TRAPDOOR, "una botola", "Una botola di assi storte, con un lucchetto nuovo di zecca.",
          KITCHEN);
    thing(CUPBOARD, "una credenza", "Una credenza di pino, piena di tarli e di segreti.", KITCHEN);
    thing(IRON_KEY, "una chiave di ferro",
          "Una chiave di ferro, lunga come un cucchiaio da minestra.", NOWHERE);
    thing(BRASS_KEY, "una chiave d'ottone", "Una chiave d'ottone, con un'etichetta: STUDIOLO.",
          NOWHERE);
    thing(STOVE, "una stufa", "Una stufa di ghisa, accesa anche ad agosto.", KITCHEN);
    thing(DESK, "una scrivania", "Una scrivania con un cassetto che non si apre da anni.", STUDY);
    thing(LAMP, "una lampada a olio", "Una lampada a olio col vetro affumicato.", NOWHERE);
    thing(RED_BOOK, "un libro rosso", "I conti dell'orto: cavoli in entrata, lumache in uscita.",
          NOWHERE);
    thing(BOOKCASE, "uno scaffale", "Uno scaffale di almanacchi, tutti dello stesso anno.", STUDY);
    thing(BARREL, "una botte", "Una botte di castagno, scoperchiata.", CELLAR);
    thing(WINE, "una bottiglia di vino", "Un vino del custode: sull'etichetta, un teschio.",
          NOWHERE);

    model.AddDoor(STUDY_DOOR, HALL, terms::WEST, STUDY);
    // The study door has BRASS_KEY but is not locked (false), so the mix's "apri la porta" needs
    // no key.
    model.MakeLockable(STUDY_DOOR, BRASS_KEY, false);
    model.AddDoor(TRAPDOOR, KITCHEN, terms::DOWN, CELLAR);
    // The trapdoor is locked, and the mix opens it with the iron key it took from the cupboard.
    model.MakeLockable(TRAPDOOR, IRON_KEY, true);

    model.MakeContainer(CUPBOARD);
    model.MakeOpenable(CUPBOARD, false);
    model.MakeFixed(CUPBOARD, "Se la sposti, crolla. Se crolla, il custode ti sposta.");
    // Both keys start in the closed cupboard; the mix takes out only the iron key and puts it back
    // at the end of its round.
    model.PutIn(IRON_KEY, CUPBOARD);
    model.PutIn(BRASS_KEY, CUPBOARD);
    model.MakeFixed(STOVE, "Scotta ancora. O almeno, cosi' sostiene la tua mano.");

    model.MakeSupporter(DESK);
    model.MakeFixed(DESK);
    model.PutIn(LAMP, DESK);
    model.PutIn(RED_BOOK, DESK);
    // Made a light source with false: the mix lights it in the study and carries it into the dark
    // cellar.
    model.MakeLightSource(LAMP, false);
    model.MakeScenery(BOOKCASE);

    model.MakeDark(CELLAR);
    model.MakeContainer(BARREL);
    model.MakeFixed(BARREL);
    model.PutIn(WINE, BARREL);

    // Bitmancer's four numbers and three timers, idle as Bitmancer's are in the mix both are
    // measured on: the snapshot each turn keeps for annulla copies them all the same.
    for (int id = FIRST_NUMBER; id < FIRST_NUMBER + NUMBERS; ++id) {
        // Each number starts at 0.
        world.AddInt(id, 0);
    }
    for (int id = FIRST_TIMER; id < FIRST_TIMER + TIMERS; ++id) {
        world.AddTimer(id);
    }
}
