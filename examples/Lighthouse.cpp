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

    // Locations: a short text for later visits, a long one for the first, and the exits
    // north, south, east, west, up, down (0 where there is none).
    world.AddLocation(COTTAGE, "Sei nella casetta del guardiano.",
                      "Sei nella casetta del guardiano del faro: un tavolo, una stufa spenta\n"
                      "e una finestra che trema a ogni raffica. A est la porta da' sulla\n"
                      "scogliera, dove si alza il faro.",
                      0, 0, FOOT_OF_TOWER, 0, 0, 0);
    world.AddLocation(FOOT_OF_TOWER, "Sei ai piedi del faro.",
                      "Sei ai piedi del faro, sferzato dalla pioggia. Una scala a chiocciola\n"
                      "sale verso la lanterna; a ovest c'e' la casetta del guardiano.",
                      0, 0, 0, COTTAGE, LAMP_ROOM, 0);
    world.AddLocation(LAMP_ROOM, "Sei nella lanterna.",
                      "Sei nella lanterna, in cima al faro. Tutto intorno, vetri rigati di\n"
                      "pioggia e il mare in burrasca.",
                      0, 0, 0, 0, 0, FOOT_OF_TOWER);

    // Terms: each is a list of synonyms. The words are compared in upper case, so the
    // player may type them as he likes. An object is named by the term with its own id.
    world.AddTerm(MATCHES, "fiammiferi fiammifero scatola");
    world.AddTerm(NOTE, "biglietto foglio");
    world.AddTerm(LAMP, "lampada luce");
    world.AddTerm(T_LIGHT, "accendi");
    // Standard terms can take more words: reading the note is looking at it.
    world.AddWords(T_LOOK, "leggi");

    // Objects: a name with its article, a description for "guarda", where it starts (a
    // location, CARRIED or NOWHERE), whether it is fixed in place, and its kind, which the
    // standard verbs use for their replies ("prendi lampada" gets "Stai scherzando?").
    world.AddObject(MATCHES, "una scatola di fiammiferi", "Una scatola di fiammiferi da cucina.",
                    COTTAGE, false, KIND_THING);
    world.AddObject(NOTE, "un biglietto",
                    "C'e' scritto: \"Stanotte passa la nave delle otto. Accendi il faro!\"",
                    COTTAGE, false, KIND_THING);
    world.AddObject(LAMP, "una grande lampada", "Una grande lampada a olio, spenta.", LAMP_ROOM,
                    true, KIND_THING);
    // A further state with its own texts; the handler below switches to it.
    world.AddObjectState(LAMP, STATE_LIT, "una grande lampada accesa",
                         "La lampada brilla e il suo fascio spazza il mare.");

    // What the game must remember goes into integer variables (and object states and
    // locations), never into fields of this class: then saving, loading and restarting
    // carry it without any code here.
    world.AddInt(MATCHES_LEFT, MATCHES_IN_THE_BOX);

    // A timer starts stopped; ShowPrologue starts it.
    world.AddTimer(SHIP_TIMER);

    // Waiting for the ship is tense enough: the standard "aspetta" pauses three seconds.
    world.SetWaitSeconds(3);
    // A standard reply in the game's own words: "{}" stands for the word not understood.
    world.ReplaceMessage(messages::UNKNOWN_WORD, "Il vento si porta via la parola '{}'.\n");

    // Actions, registered with the engine, which tries them before its standard ones: the
    // first that matches the place and the terms runs, so a specific action comes before a
    // general one with the same verb. ANYWHERE matches any location, ANY_TERM any term at its
    // place in the command. A handler is a member function, a lambda, or a reply to print.
    auto& actions = Actions();
    actions.AddAction(LAMP_ROOM, {T_LIGHT, LAMP}, &Lighthouse::LightLamp);
    // "accendi la lampada con i fiammiferi": articles and "con" are dropped by the parser.
    actions.AddAction(LAMP_ROOM, {T_LIGHT, LAMP, MATCHES}, &Lighthouse::LightLamp);
    actions.AddAction(ANYWHERE, {T_LIGHT, MATCHES}, [this] {
        if (TakeMatch()) {
            GetIO()->Print("Accendi un fiammifero, e il vento lo spegne subito. Che spreco!\n");
        }
    });
    // A lambda may take the command, with the objects it names: here whatever the player
    // tries to light, named by its own name.
    actions.AddAction(ANYWHERE, {T_LIGHT, ANY_TERM}, [this](const Command& command) {
        if (command.object == nullptr) {
            GetIO()->Print("Non mi sembra il caso.\n");
            return;
        }
        GetIO()->Print("Accendere " + command.object->GetShortText() +
                       "? Non mi sembra il caso.\n");
    });
    actions.AddAction(ANYWHERE, {T_LIGHT}, "Che cosa vuoi accendere?");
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

// A movement hook: say something on the way, then let the engine move the player as usual.
// To block a direction, print a reply and return without calling the engine.
void Lighthouse::GoUp() {
    if (GetCurrentLocation() == FOOT_OF_TOWER) {
        GetIO()->Print("Sali di corsa i centoventi gradini della scala a chiocciola.\n");
    }
    OrbisGame::GoUp();
}

// The puzzle. The parser has already checked that the lamp is here; whether the matches are
// carried is for the game to decide.
void Lighthouse::LightLamp() {
    if (!TakeMatch()) {
        return;
    }
    GetObject(LAMP).SetState(STATE_LIT);
    GetIO()->Print("Accendi la lampada: un fascio di luce spazza il mare in tempesta.\n");
    // The game ends when this command is over; the timers do not tick again.
    Win();
}

bool Lighthouse::TakeMatch() {
    if (GetObject(MATCHES).GetLocation() != CARRIED) {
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
