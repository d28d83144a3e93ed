/*
 * A small house built on the world model, for exercising the model's doors, locks, containers,
 * supporters, light, fixed things and scenery through played commands. BuildWorld sets up the
 * standard vocabulary, then takes the model and keeps its address, then declares locations, terms
 * and plain objects, and only then gives objects their model roles, since each role call names
 * objects already added. The one game action, moving the portrait in the study, reaches the model
 * through the stored pointer. Tests reach the same model through Model(), which is usable only
 * after BuildWorld has run, as the pointer starts null.
 */
#pragma once

#include <memory>
#include <utility>

#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/world/WorldModel.h>

namespace ternorbis {

// A small house built on the world model, with a thing of every kind it knows:
//
//   cantina (3, dark)
//      |  porta di ferro, locked: the iron key
//   ingresso (1) --- studio (2): armadietto (locked: the gold key), tavolo, lampada
//
// Moving the portrait opens a passage from the study north to the cellar.
class ModelTestWorld : public OrbisGame {
public:
    enum Location { HALL = 1, STUDY, CELLAR };
    // Object ids start at 101 and each is also the id of the term that names it, because AddTerm
    // below is called with the same enum value.
    enum Object {
        DOOR = 101,
        CABINET,
        TABLE,
        GOLD_KEY,
        IRON_KEY,
        LAMP,
        COIN,
        LETTER,
        PORTRAIT,
        WINDOW,
        MATCHES,
        CRATE,
    };

    // The IO manager is handed on to OrbisGame, which owns it from here.
    explicit ModelTestWorld(std::unique_ptr<IOManager> io) : OrbisGame(std::move(io)) {}

    // Dereferences the pointer set in BuildWorld, so calling it before the world is built
    // dereferences null.
    WorldModel& Model() { return *model; }

protected:
    // Only places the player; nothing is printed before the hall's description.
    void ShowPrologue() override { MoveTo(HALL); }

    void BuildWorld(WorldTables& world) override {
        SetupStandardVocabulary(world);
        // UseWorldModel returns a reference; its address is kept so that Model() and the portrait
        // action can reach the model after BuildWorld returns.
        model = &UseWorldModel(world);
        // The six trailing numbers are the exits in the order north, south, east, west, up, down,
        // so the hall opens only east to the study: north is reached only through the iron door
        // that AddDoor adds.
        world.AddLocation(HALL, "Sei nell'ingresso.",
                          "Sei nell'ingresso. A nord una porta di ferro, a est lo studio.", 0, 0,
                          STUDY, 0, 0, 0);
        world.AddLocation(STUDY, "Sei nello studio.", "Sei nello studio, pieno di libri.", 0, 0, 0,
                          HALL, 0, 0);
        // The cellar has no exits of its own here; the door and the portrait's passage are the
        // only ways in.
        world.AddLocation(CELLAR, "Sei in cantina.", "Sei in una cantina umida.", 0, 0, 0, 0, 0, 0);

        // Several words are shared: "ferro" names the door and the iron key, "chiave" both keys,
        // "scatola" both the matches and the crate. This lets tests see how a word that names two
        // objects is resolved.
        world.AddTerm(DOOR, "porta ferro");
        world.AddTerm(CABINET, "armadietto mobiletto");
        world.AddTerm(TABLE, "tavolo");
        world.AddTerm(GOLD_KEY, "chiave oro dorata");
        world.AddTerm(IRON_KEY, "chiave ferro");
        world.AddTerm(LAMP, "lampada lanterna");
        world.AddTerm(COIN, "moneta");
        world.AddTerm(LETTER, "lettera");
        world.AddTerm(PORTRAIT, "ritratto quadro olio");
        world.AddTerm(WINDOW, "finestra");
        world.AddTerm(MATCHES, "scatola fiammiferi");
        world.AddTerm(CRATE, "cassetta scatola legno");

        world.AddObject(DOOR, "una porta di ferro", "Una porta di ferro, robusta.", HALL, true,
                        KIND_THING);
        world.AddObject(CABINET, "un armadietto", "Un armadietto di legno scuro.", STUDY, true,
                        KIND_THING);
        world.AddObject(TABLE, "un tavolo", "Un tavolo di noce.", STUDY, true, KIND_THING);
        // The gold key, the coin and the letter start NOWHERE and are placed by PutIn below, so
        // their first place comes from the model and not from AddObject.
        world.AddObject(GOLD_KEY, "una chiave d'oro", "Una chiave d'oro, piccola.", NOWHERE, false,
                        KIND_THING);
        world.AddObject(IRON_KEY, "una chiave di ferro", "Una chiave di ferro, pesante.", HALL,
                        false, KIND_THING);
        world.AddObject(LAMP, "una lampada", "Una lampada a olio.", STUDY, false, KIND_THING);
        world.AddObject(COIN, "una moneta", "Una moneta d'argento.", NOWHERE, false, KIND_THING);
        world.AddObject(LETTER, "una lettera", "Una lettera sigillata.", NOWHERE, false,
                        KIND_THING);
        world.AddObject(PORTRAIT, "un ritratto a olio", "Il ritratto di un signore baffuto.", STUDY,
                        false, KIND_THING);
        world.AddObject(WINDOW, "una finestra", "Dalla finestra si vede il giardino.", STUDY, true,
                        KIND_THING);
        world.AddObject(MATCHES, "una scatola di fiammiferi", "Fiammiferi da cucina.", CELLAR,
                        false, KIND_THING);
        world.AddObject(CRATE, "una cassetta di legno", "Una cassetta senza coperchio.", CELLAR,
                        false, KIND_THING);

        // The door joins the hall northward to the cellar and is locked with the iron key; the
        // same call shape locks the cabinet with the gold key, matching the diagram.
        model->AddDoor(DOOR, HALL, terms::NORTH, CELLAR);
        model->MakeLockable(DOOR, IRON_KEY, true);
        model->MakeContainer(CABINET);
        model->MakeLockable(CABINET, GOLD_KEY, true);
        // The coin and letter sit inside the locked cabinet, and its key lies on the table, so
        // reaching them takes taking the key and unlocking first.
        model->PutIn(COIN, CABINET);
        model->PutIn(LETTER, CABINET);
        model->MakeSupporter(TABLE);
        model->PutIn(GOLD_KEY, TABLE);
        // The lamp is given false, and the cellar is made dark below.
        model->MakeLightSource(LAMP, false);
        // The portrait cannot be taken and gives this refusal, yet it can still be moved through
        // the action registered below.
        model->MakeFixed(PORTRAIT, "E' inchiodato al muro.");
        model->MakeScenery(WINDOW);
        model->MakeContainer(CRATE);
        model->MakeDark(CELLAR);

        // Runs in the study for the command of the two terms MOVE and the portrait, and opens the
        // study's north exit into the cellar. Nothing records that this happened, so moving the
        // portrait again sets the same exit and prints the line again.
        Actions().AddAction(STUDY, {terms::MOVE, PORTRAIT}, [this] {
            model->SetExit(STUDY, terms::NORTH, CELLAR);
            GetIO()->Print("Dietro il ritratto si apre un passaggio verso nord.\n");
        });
    }

private:
    // Stays null until BuildWorld runs.
    WorldModel* model = nullptr;
};

}  // namespace ternorbis
