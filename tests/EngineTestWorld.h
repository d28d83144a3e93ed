#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <ternorbis/engine/OrbisGame.h>
#include "tests/Transcript.h"

namespace ternorbis {

// A tiny world for exercising the engine without the game: three rooms, an object of every
// kind, a little scenery, a few timers and game actions that shadow standard ones.
//
//   cucina (2, a second state once the oven is lit)
//      |
//   atrio (1) --- giardino (3, no long text)

class TestWorld : public OrbisGame {
public:
    enum Location { ATRIUM = 1, KITCHEN = 2, GARDEN = 3 };

    // Objects, each named by the term with its id.
    enum Object { KEY = 101, DOOR, FERN, CAT, COOK, CAKE, OVEN, STONE };

    // The world's own words that name no object.
    enum Term { LIGHT = 50, RING, WHISTLE, ARM, CLOUD };

    enum Int { OVEN_LIT = 1, RINGS = 2 };
    enum Text { NOTE = 1 };

    // BELL, ECHO and TICK print when they fire, BOMB kills, SILENT has no handler.
    enum Timer { BELL = 1, ECHO, BOMB, TICK, SILENT };

    explicit TestWorld(std::unique_ptr<IOManager> io) : OrbisGame(std::move(io)) {}

protected:
    void ShowTitle() override;
    void ShowPrologue() override;
    void BuildWorld(WorldTables& tables) override;
    void OnVictory() override;
    void OnDeath() override;
    // The cook throws out whoever brings the stone into the kitchen, before anything is seen.
    bool BeforeTurn() override;
    void AfterDescription() override;
    // The atrium's ceiling is too high to climb; elsewhere up is the ordinary exit.
    void GoUp() override;
    void ExecuteCommand(int location, const std::vector<int>& terms) override;
    void OnTimer(int timerId) override;

private:
    // Standard terms the world's actions use.
    static constexpr int OPEN = 17;
    static constexpr int SLEEP = 19;
    static constexpr int JUMP = 21;
    static constexpr int EAT = 33;
    static constexpr int PULL = 36;
    static constexpr int PUSH = 37;

    void JumpIntoWell();
    void OpenDoor();
    void LightOven();
    void RingBell();
    void Whistle();
    void ArmBomb();
    void BellRings();
    void EchoAnswers();
    void BombExplodes();
    void ClockTicks();

    ObActionTable<TestWorld> gameActions;
};

inline void TestWorld::ShowTitle() {
    GetIO()->Print("*** Mondo di prova ***\n");
}

inline void TestWorld::ShowPrologue() {
    GetIO()->Print("Ti svegli in un luogo sconosciuto.\n");
    MoveTo(ATRIUM);
}

inline void TestWorld::BuildWorld(WorldTables& tables) {
    SetupStandardVocabulary(tables);

    tables.AddTerm(KEY, "chiave");
    tables.AddTerm(DOOR, "porta uscio");
    tables.AddTerm(FERN, "felce");
    tables.AddTerm(CAT, "gatto micio");
    tables.AddTerm(COOK, "cuoco");
    tables.AddTerm(CAKE, "torta");
    tables.AddTerm(OVEN, "forno");
    tables.AddTerm(STONE, "sasso pietra");
    tables.AddTerm(LIGHT, "accendi");
    tables.AddTerm(RING, "suona");
    tables.AddTerm(WHISTLE, "fischia");
    tables.AddTerm(ARM, "innesca");
    tables.AddTerm(CLOUD, "nuvola");
    tables.AddIgnorableWords("per col");

    tables.AddLocation(ATRIUM, "Sei nell'atrio.",
                       "Sei in un atrio ampio e luminoso. A nord c'e' la cucina, a est il "
                       "giardino.",
                       KITCHEN, 0, GARDEN, 0, 0, 0);
    tables.AddLocation(KITCHEN, "Sei in cucina.",
                       "Sei in una cucina polverosa; il forno e' spento.", 0, ATRIUM, 0, 0, 0, 0);
    tables.AddLocationState(KITCHEN, 2, "Sei in cucina, accanto al forno acceso.",
                            "La cucina si scalda al fuoco del forno acceso.");
    tables.AddLocation(GARDEN, "Sei in giardino.", "", 0, 0, 0, ATRIUM, 0, 0);
    // Scenery with a reply of its own and without; PIETRA is also the stone's word, so that the
    // garden shows which of the two a word names when both could.
    tables.AddScenery(ATRIUM, "soffitto lampadario",
                      "Dal soffitto altissimo pende un lampadario di cristallo.");
    tables.AddScenery(GARDEN, "prato erba pietra");

    tables.AddObject(KEY, "una chiave", "Una piccola chiave d'ottone.", ATRIUM, false, KIND_THING);
    tables.AddObject(DOOR, "una porta", "", ATRIUM, true, KIND_PLAIN);
    tables.AddObject(FERN, "una felce", "Una felce rigogliosa.", GARDEN, true, KIND_PLANT);
    tables.AddObject(CAT, "un gatto", "Un gatto nero che ti fissa.", GARDEN, true, KIND_ANIMAL);
    tables.AddObject(COOK, "un cuoco", "Un cuoco dal cappello bianco.", KITCHEN, true, KIND_PERSON);
    tables.AddObject(CAKE, "una torta", "Una torta fumante.", NOWHERE, false, KIND_THING);
    tables.AddObject(OVEN, "un forno", "Un vecchio forno a legna.", KITCHEN, true, KIND_THING);
    tables.AddObjectState(OVEN, 2, "un forno acceso", "Il forno arde allegramente.");
    tables.AddObject(STONE, "un sasso", "Un sasso qualunque.", GARDEN, false, KIND_PLAIN);

    tables.AddInt(OVEN_LIT, 0);
    tables.AddInt(RINGS, 0);
    tables.AddString(NOTE, "Ricordati del forno.");
    for (int timer : {BELL, ECHO, BOMB, TICK, SILENT}) {
        tables.AddTimer(timer);
    }

    auto& actions = gameActions;
    CheckActionsAtStartUp(gameActions, "the test world's actions");
    actions.AddMessageAction(ANYWHERE, SLEEP, "Russi sonoramente per un'ora.");
    actions.AddFunctionAction(GARDEN, JUMP, &TestWorld::JumpIntoWell);
    actions.AddFunctionAction(ATRIUM, OPEN, DOOR, &TestWorld::OpenDoor);
    actions.AddFunctionAction(KITCHEN, LIGHT, OVEN, &TestWorld::LightOven);
    actions.AddMessageAction(ANYWHERE, EAT, CAKE, "Buonissima! Ne mangi una fetta.");
    // Specific before general: the first match wins.
    actions.AddMessageAction(ANYWHERE, PULL, DOOR, "La porta non si apre tirando.");
    actions.AddMessageAction(ANYWHERE, PULL, ANY_TERM, "Tiri con tutte le forze, invano.");
    // General before specific: the second can never run.
    actions.AddMessageAction(ANYWHERE, PUSH, ANY_TERM, "Spingi, ma non succede nulla.");
    actions.AddMessageAction(ANYWHERE, PUSH, OVEN, "Il forno si accende da solo!");
    actions.AddFunctionAction(ANYWHERE, RING, &TestWorld::RingBell);
    actions.AddFunctionAction(ANYWHERE, WHISTLE, &TestWorld::Whistle);
    actions.AddFunctionAction(ANYWHERE, ARM, &TestWorld::ArmBomb);

    actions.AddTimerHandler(BELL, &TestWorld::BellRings);
    actions.AddTimerHandler(ECHO, &TestWorld::EchoAnswers);
    actions.AddTimerHandler(BOMB, &TestWorld::BombExplodes);
    actions.AddTimerHandler(TICK, &TestWorld::ClockTicks);
}

inline void TestWorld::OnVictory() {
    GetIO()->Print("Hai vinto!\n");
}

inline void TestWorld::OnDeath() {
    GetIO()->Print("Sei morto.\n");
}

inline bool TestWorld::BeforeTurn() {
    if (GetCurrentLocation() == KITCHEN && GetObject(STONE).GetLocation() == CARRIED) {
        GetIO()->Print("Il cuoco ti caccia fuori!\n");
        MoveTo(ATRIUM);
        return false;
    }
    return true;
}

inline void TestWorld::AfterDescription() {
    if (GetCurrentLocation() == GARDEN) {
        GetIO()->Print("Il gatto ti osserva.\n");
    }
}

inline void TestWorld::GoUp() {
    if (GetCurrentLocation() == ATRIUM) {
        GetIO()->Print("Il soffitto e' troppo alto per arrampicarti.\n");
        return;
    }
    OrbisGame::GoUp();
}

inline void TestWorld::ExecuteCommand(int location, const std::vector<int>& terms) {
    if (!gameActions.RunCommand(this, location, terms)) {
        OrbisGame::ExecuteCommand(location, terms);
    }
}

inline void TestWorld::OnTimer(int timerId) {
    if (!gameActions.RunTimerHandler(this, timerId)) {
        OrbisGame::OnTimer(timerId);
    }
}

inline void TestWorld::JumpIntoWell() {
    GetIO()->Print("Salti nel pozzo e precipiti nel buio.\n");
    Die();
}

inline void TestWorld::OpenDoor() {
    if (GetObject(KEY).GetLocation() != CARRIED) {
        GetIO()->Print("La porta e' chiusa a chiave.\n");
        return;
    }
    GetIO()->Print("Apri la porta ed esci all'aperto.\n");
    Win();
}

inline void TestWorld::LightOven() {
    if (GetInt(OVEN_LIT) != 0) {
        GetIO()->Print("Il forno e' gia' acceso.\n");
        return;
    }
    GetInt(OVEN_LIT) = 1;
    GetLocationHere().SetState(2);
    GetObject(OVEN).SetState(2);
    GetObject(CAKE).SetLocation(KITCHEN);
    GetIO()->Print("Accendi il forno: dentro c'e' una torta!\n");
}

inline void TestWorld::RingBell() {
    ++GetInt(RINGS);
    GetTimer(BELL).Set(2);
    GetIO()->Print("Il campanello comincia a ticchettare.\n");
}

inline void TestWorld::Whistle() {
    // Set against id order, so that the order of firing can only come from the timer ids.
    GetTimer(SILENT).Set(1);
    GetTimer(TICK).Set(1);
    GetTimer(ECHO).Set(1);
    GetIO()->Print("Fischi forte.\n");
}

inline void TestWorld::ArmBomb() {
    GetTimer(TICK).Set(1);
    GetTimer(BOMB).Set(1);
    GetIO()->Print("Innesci la bomba.\n");
}

inline void TestWorld::BellRings() {
    GetIO()->Print("DRIN! Il campanello squilla.\n");
}

inline void TestWorld::EchoAnswers() {
    GetIO()->Print("Un eco risponde al fischio.\n");
}

inline void TestWorld::BombExplodes() {
    GetIO()->Print("BUM! La bomba esplode.\n");
    Die();
}

inline void TestWorld::ClockTicks() {
    GetIO()->Print("Tic.\n");
}

// The world's changeable state as a saved game holds it.
inline std::string SavedState(const OrbisGame& game) {
    std::ostringstream out;
    game.WriteState(out);
    return out.str();
}

// The saved state of the test world once `script` has been played on it.
inline std::string StateAfter(const std::string& script) {
    return SavedState(*PlayTranscript<TestWorld>(script).game);
}

}  // namespace ternorbis
