#pragma once

// "Il faro": a game of four places, written as a model for games on the Ternorbis engine.
// A storm is blowing, a ship is heading for the rocks, and the lamp at the top of the
// lighthouse is out: the player must light it before the ship arrives. The game uses the
// engine's world model, so its door, its cupboard and the dark stairwell need no code.

#include <memory>
#include <vector>

#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>
#include <ternorbis/world/WorldModel.h>

// Every id the game uses, in one place. Locations, objects, terms, variables and timers live
// in separate tables, so the same number may appear in two of them; but an object and the
// term that names it must share their id: that is how the parser knows that "chiave" means
// the key. The engine's standard vocabulary, and the world model's verbs, take other ids,
// named in ternorbis::terms.
namespace LighthouseIds {

// Locations.
constexpr int COTTAGE = 1;
constexpr int FOOT_OF_TOWER = 2;
constexpr int STAIRWELL = 3;
constexpr int LAMP_ROOM = 4;

// Objects, each named by the term with the same id.
constexpr int MATCHES = 101;
constexpr int NOTE = 102;
constexpr int LAMP = 103;
constexpr int SMALL_LAMP = 104;
constexpr int KEY = 105;
constexpr int DOOR = 106;
constexpr int TABLE = 107;
constexpr int CUPBOARD = 108;

// Integer variables: all the game remembers lives in the engine's tables, so that saving,
// loading and restarting need no code here.
constexpr int MATCHES_LEFT = 1;
constexpr int MATCHES_IN_THE_BOX = 3;

// Timers.
constexpr int SHIP_TIMER = 1;
// Turns from the start of a game until the ship reaches the rocks.
constexpr int TURNS_BEFORE_THE_SHIP = 25;

}  // namespace LighthouseIds

class Lighthouse : public ternorbis::OrbisGame {
public:
    // With no console given, the game plays on standard input and output; tests pass a
    // scripted one.
    explicit Lighthouse(std::unique_ptr<ternorbis::IOManager> io = nullptr);

protected:
    // The hooks: the engine calls them at fixed moments of the run.
    void ShowTitle() override;
    void ShowPrologue() override;
    void BuildWorld(ternorbis::WorldTables& world) override;
    void OnVictory() override;
    void OnDeath() override;
    void AfterDescription() override;
    void GoUp() override;

private:
    // Handlers, registered with the engine in BuildWorld: member functions without arguments
    // here, lambdas there. They act through the engine's accessors and the world model.
    void LightSmallLamp();
    void LightLamp();
    // Takes a match from the box at hand; false, after saying why, if there is none to take.
    bool TakeMatch();
    void ShipOnTheRocks();

    // The world model, which the world owns: set once in BuildWorld, it is no fact of the
    // story, which lives in the engine's tables (the model's own included) and not here.
    ternorbis::WorldModel* model = nullptr;
};
