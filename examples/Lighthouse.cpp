#include "Lighthouse.h"

#include <utility>

using namespace ternorbis;

using namespace LighthouseIds;

// The engine's constructor creates the tables and, with no console given, a console on
// standard input and output. Nothing else happens here: the world is built later, by the
// engine, through BuildWorld.
Lighthouse::Lighthouse(std::unique_ptr<IOManager> io) : OrbisGame(std::move(io)) {}

// Once per run, after the engine's header and before the world is built.
void Lighthouse::ShowTitle() {
    GetIO()->Print(
        "=== IL FARO ===\n"
        "Un piccolo esempio di avventura per Ternorbis.\n\n");
}

// Once per new game, when the player chooses it from the main menu. The world has just been
// put back as BuildWorld left it, so this is the place to start what must run from the first
// turn, and it must place the player: the first turn describes the current location.
void Lighthouse::ShowPrologue() {
    GetIO()->Print(
        "\nE' una notte di tempesta. Il guardiano del faro e' andato in paese e ti ha\n"
        "lasciato solo nella sua casetta, in riva al mare.\n");
    GetIO()->WaitForEnter();
    GetTimer(SHIP_TIMER).Set(TURNS_BEFORE_THE_SHIP);
    MoveTo(COTTAGE);
}

// The whole world, registered once per run. Texts are Italian in 7-bit ASCII: an accented
// vowel is written as the vowel and an apostrophe ("e'"). A text ends in a line break only
// where the screen should start a new line; location descriptions and object texts do not.
void Lighthouse::BuildWorld(WorldTables& world) {
    // First the engine's forty standard terms, articles and prepositions, and the standard
    // verbs (directions, guarda, prendi, posa, inventario, salva, carica, fine...).
    SetupStandardVocabulary(world);
    // Then the world model: doors, containers, locks, light and darkness, and the verbs for
    // them (apri, chiudi, sblocca, metti, togli, accendi, spegni...). What is what is declared
    // below, once the objects exist.
    model = &UseWorldModel(world);

    // Locations: a short text for later visits, a long one for the first, and the exits
    // north, south, east, west, up, down (0 where there is none). The door declared below
    // makes the exits between the foot of the tower and the stairwell.
    world.AddLocation(COTTAGE, "Sei nella casetta del guardiano.",
                      "Sei nella casetta del guardiano del faro: un tavolo, una vecchia credenza\n"
                      "e una finestra che trema a ogni raffica. A est si esce sulla scogliera,\n"
                      "dove si alza il faro.",
                      0, 0, FOOT_OF_TOWER, 0, 0, 0);
    world.AddLocation(FOOT_OF_TOWER, "Sei ai piedi del faro.",
                      "Sei ai piedi del faro, sferzato dalla pioggia. A nord una porta di ferro\n"
                      "chiude la torre; a ovest c'e' la casetta del guardiano.",
                      0, 0, 0, COTTAGE, 0, 0);
    world.AddLocation(STAIRWELL, "Sei dentro il faro.",
                      "Sei dentro il faro, dove una scala a chiocciola sale verso la cima.\n"
                      "A sud la porta da' sulla scogliera.",
                      0, 0, 0, 0, LAMP_ROOM, 0);
    world.AddLocation(LAMP_ROOM, "Sei in cima al faro.",
                      "Sei in cima al faro. Tutto intorno, vetri rigati di pioggia e il mare\n"
                      "in burrasca.",
                      0, 0, 0, 0, 0, STAIRWELL);

    // Terms: each is a list of synonyms. The words are compared in upper case, so the
    // player may type them as he likes. An object is named by the term with its own id. With
    // the world model, two terms may share a word: "lampada" is both lamps, and when both are
    // at hand the parser asks which one is meant. Several words of one name may be typed
    // together, in any order: "la piccola lampada", "la scatola di fiammiferi".
    world.AddTerm(MATCHES, "fiammiferi fiammifero scatola");
    world.AddTerm(NOTE, "biglietto foglio");
    world.AddTerm(LAMP, "lampada grande faro");
    world.AddTerm(SMALL_LAMP, "lampada piccola lume");
    world.AddTerm(KEY, "chiave");
    world.AddTerm(DOOR, "porta");
    world.AddTerm(TABLE, "tavolo");
    world.AddTerm(CUPBOARD, "credenza");
    // Standard terms can take more words: reading the note is looking at it.
    world.AddWords(terms::LOOK, "leggi");
    // A noun of a description that is no object: examined, it shows its text.
    world.AddScenery(COTTAGE, "finestra",
                     "Fuori, pioggia e buio. A ogni lampo, il mare e' piu' nero.");

    // Objects: a name with its article, a description for "guarda", where it starts (a
    // location, CARRIED or NOWHERE), whether it is fixed in place, and its kind, which the
    // standard verbs use for their replies ("prendi il tavolo" gets "Stai scherzando?").
    // The world model makes its replies from the names: "una credenza" is "la credenza".
    world.AddObject(MATCHES, "una scatola di fiammiferi", "Una scatola di fiammiferi da cucina.",
                    COTTAGE, false, KIND_THING);
    world.AddObject(NOTE, "un biglietto",
                    "C'e' scritto: \"Stanotte passa la nave delle otto. Accendi il faro!\n"
                    "La chiave e' nella credenza.\"",
                    COTTAGE, false, KIND_THING);
    world.AddObject(SMALL_LAMP, "una piccola lampada",
                    "Una piccola lampada a petrolio, col vetro affumicato.", COTTAGE, false,
                    KIND_THING);
    world.AddObject(KEY, "una grossa chiave", "Una grossa chiave di ferro, fredda e pesante.",
                    COTTAGE, false, KIND_THING);
    world.AddObject(TABLE, "un tavolo", "Un tavolo di legno, segnato dal sale.", COTTAGE, true,
                    KIND_THING);
    world.AddObject(CUPBOARD, "una credenza", "Una vecchia credenza dipinta di azzurro.", COTTAGE,
                    true, KIND_THING);
    world.AddObject(DOOR, "una porta di ferro", "Una porta di ferro, mangiata dalla ruggine.",
                    FOOT_OF_TOWER, true, KIND_THING);
    world.AddObject(LAMP, "una grande lampada", "Una grande lampada a olio, alta quanto te.",
                    LAMP_ROOM, true, KIND_THING);

    // What the world model should know of them. The table and the cupboard are in the
    // cottage's description, so they are scenery, never listed; but what is on the table, or
    // in the cupboard while it is open, is listed every turn: "Sul tavolo vedi: ...".
    model->MakeSupporter(TABLE);
    model->MakeScenery(TABLE);
    model->MakeContainer(CUPBOARD);
    model->MakeOpenable(CUPBOARD, false);
    model->MakeScenery(CUPBOARD);
    // Things put in or on something start there, whatever AddObject said.
    model->PutIn(NOTE, TABLE);
    model->PutIn(SMALL_LAMP, TABLE);
    model->PutIn(MATCHES, CUPBOARD);
    model->PutIn(KEY, CUPBOARD);
    // The door is in both places, and the way north is shut while it is closed. It starts
    // locked: "apri la porta con la chiave" unlocks and opens it.
    model->AddDoor(DOOR, FOOT_OF_TOWER, terms::NORTH, STAIRWELL);
    model->MakeLockable(DOOR, KEY, true);
    // The stairwell has no windows: without a lit lamp, the player sees nothing there.
    model->MakeDark(STAIRWELL);
    model->MakeLightSource(SMALL_LAMP, false);
    model->MakeLightSource(LAMP, false);
    model->MakeFixed(LAMP, "E' imbullonata al pavimento, e pesa quanto un bue.");

    // What the game must remember goes into integer variables (and object states and
    // locations), never into fields of this class: then saving, loading and restarting
    // carry it without any code here. So does all the world model keeps.
    world.AddInt(MATCHES_LEFT, MATCHES_IN_THE_BOX);

    // A timer starts stopped; ShowPrologue starts it.
    world.AddTimer(SHIP_TIMER);

    // Waiting for the ship is tense enough: the standard "aspetta" pauses three seconds.
    world.SetWaitSeconds(3);
    // Standard replies in the game's own words: "{}" stands for the word not understood. The
    // world model's replies are replaced the same way.
    world.ReplaceMessage(messages::UNKNOWN_WORD, "Il vento si porta via la parola '{}'.\n");
    world.ReplaceMessage(messages::DARK_HERE, "E' buio pesto: senti solo il vento che ulula.\n");

    // Actions, registered with the engine, which tries them before the world model's verbs and
    // then its standard ones: the first that matches the place and the terms runs, so a
    // specific action comes before a general one with the same verb. ANYWHERE matches any
    // location, ANY_TERM any term at its place in the command. A handler is a member
    // function, a lambda, or a reply to print. Here the game takes "accendi" over from the
    // world model, which would light a lamp at once: here lighting takes a match.
    auto& actions = Actions();
    actions.AddAction(ANYWHERE, {terms::LIGHT, SMALL_LAMP}, &Lighthouse::LightSmallLamp);
    actions.AddAction(LAMP_ROOM, {terms::LIGHT, LAMP}, &Lighthouse::LightLamp);
    // "accendi la lampada con i fiammiferi": articles and "con" are dropped by the parser.
    actions.AddAction(ANYWHERE, {terms::LIGHT, SMALL_LAMP, MATCHES}, &Lighthouse::LightSmallLamp);
    actions.AddAction(LAMP_ROOM, {terms::LIGHT, LAMP, MATCHES}, &Lighthouse::LightLamp);
    actions.AddAction(ANYWHERE, {terms::LIGHT, MATCHES}, [this] {
        if (TakeMatch()) {
            GetIO()->Print(
                "Accendi un fiammifero, lo guardi bruciare e ti scotti le dita.\n"
                "Che spreco!\n");
        }
    });
    // A lambda may take the command, with the objects it names: here whatever else the player
    // tries to light, named by its own name.
    actions.AddAction(ANYWHERE, {terms::LIGHT, ANY_TERM}, [this](const Command& command) {
        if (command.object == nullptr) {
            GetIO()->Print("Non mi sembra il caso.\n");
            return;
        }
        GetIO()->Print("Accendere " + command.object->GetShortText() +
                       "? Non mi sembra il caso.\n");
    });
    // Anything lit with anything else: without this the world model would light a lamp "con
    // il biglietto", and spend no match.
    actions.AddAction(ANYWHERE, {terms::LIGHT, ANY_TERM, ANY_TERM}, "Non mi sembra il caso.");
    actions.AddTimerHandler(SHIP_TIMER, &Lighthouse::ShipOnTheRocks);
}

// After the command that called Win; the run then ends.
void Lighthouse::OnVictory() {
    GetIO()->Print(
        "La nave vira al largo degli scogli e suona la sirena per ringraziarti.\n"
        "Quando il guardiano torna, trova il faro acceso e te addormentato sulla scala.\n"
        "\nHai vinto!\n");
}

// After the command or timer that called Die; the engine then offers another game.
void Lighthouse::OnDeath() {
    GetIO()->Print("\nLa nave e' perduta, e la colpa e' tua. Fine della partita.\n");
}

// Every turn, after the location and the objects in it have been shown.
void Lighthouse::AfterDescription() {
    const ObTimer& ship = GetTimer(SHIP_TIMER);
    if (ship.IsActive() && ship.Get() <= 3) {
        GetIO()->Print("Al largo, le luci della nave sono sempre piu' vicine agli scogli!\n");
    }
}

// A movement hook: to block a direction, print a reply and return; otherwise say something on
// the way and let the engine move the player as usual (through the world model, which keeps
// a closed door shut).
void Lighthouse::GoUp() {
    if (GetCurrentLocation() == STAIRWELL) {
        if (model->DarkHere()) {
            GetIO()->Print("Su per la scala, al buio? Ti romperesti l'osso del collo.\n");
            return;
        }
        GetIO()->Print("Sali di corsa i centoventi gradini della scala a chiocciola.\n");
    }
    OrbisGame::GoUp();
}

// The parser has already checked that the lamp is at hand: carried, or in view and lit.
void Lighthouse::LightSmallLamp() {
    if (model->IsLit(SMALL_LAMP)) {
        GetIO()->Print("E' gia' accesa, e fa una luce calda e tremolante.\n");
        return;
    }
    if (!TakeMatch()) {
        return;
    }
    model->SetLit(SMALL_LAMP, true);
    GetIO()->Print(
        "Accendi un fiammifero e lo avvicini allo stoppino: la piccola lampada si\n"
        "accende con una luce calda e tremolante.\n");
}

// The puzzle's end.
void Lighthouse::LightLamp() {
    if (!TakeMatch()) {
        return;
    }
    model->SetLit(LAMP, true);
    GetIO()->Print("Accendi la grande lampada: un fascio di luce spazza il mare in tempesta.\n");
    // The game ends when this command is over; the timers do not tick again.
    Win();
}

bool Lighthouse::TakeMatch() {
    // The box may be carried, on a table, in an open cupboard: anywhere the player can reach.
    if (!model->InReach(MATCHES)) {
        GetIO()->Print("Con che cosa? Ti servirebbe qualcosa per fare fuoco.\n");
        return false;
    }
    // GetInt hands out the variable itself, to read or to change.
    int& left = GetInt(MATCHES_LEFT);
    if (left == 0) {
        GetIO()->Print("La scatola e' vuota: hai sprecato tutti i fiammiferi.\n");
        return false;
    }
    --left;
    return true;
}

// The timer has run out: the game is lost at the end of this turn.
void Lighthouse::ShipOnTheRocks() {
    GetIO()->Print("Un boato terribile: la nave si e' schiantata sugli scogli.\n");
    Die();
}
