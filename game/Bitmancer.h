#pragma once

#include <memory>
#include <vector>

#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>

// The ids of the villa. Objects share their ids with the terms that name them, so an object
// constant is also the term the player types to name it.
namespace BitmancerIds {

// Locations.
constexpr int KITCHEN = 203;
constexpr int ATRIUM = 204;
constexpr int PANTRY = 609;
constexpr int LANDING = 610;
constexpr int STUDY = 611;
constexpr int BLUE_HALL = 612;
constexpr int BEHIND_SCREEN = 629;

// Objects, each named by the term with the same id.
constexpr int CHICKEN = 201;
constexpr int FICUS = 600;
constexpr int DOG = 601;
constexpr int KEY = 603;
constexpr int STUDY_DOOR = 604;
constexpr int PORTAL = 605;
constexpr int WARDROBE = 606;
constexpr int BOOK = 607;
constexpr int REVOLVER = 621;
constexpr int RIDIDOVA = 623;
constexpr int ZAROVIDEZO = 636;
constexpr int CELL = 640;

// The game's terms that name no object.
constexpr int T_PET = 602;
constexpr int T_COOK = 616;
constexpr int T_READ = 617;
constexpr int T_SHOOT = 622;
constexpr int T_SCREEN = 628;
constexpr int T_HIDE = 630;
constexpr int T_DRAW = 631;
constexpr int T_PUT_AWAY = 632;
constexpr int T_PUT = 634;
constexpr int T_POCKET = 635;
constexpr int T_GNU = 637;
constexpr int T_NOT = 638;
constexpr int T_UNIX = 639;
constexpr int T_LOGICIEL = 641;
constexpr int T_LIBRE = 642;

// The standard terms the game's actions use.
constexpr int T_NORTH = ternorbis::terms::NORTH;
constexpr int T_SOUTH = ternorbis::terms::SOUTH;
constexpr int T_EAST = ternorbis::terms::EAST;
constexpr int T_WEST = ternorbis::terms::WEST;
constexpr int T_GO = ternorbis::terms::GO;
constexpr int T_TAKE = ternorbis::terms::TAKE;
constexpr int T_DROP = ternorbis::terms::DROP;
constexpr int T_LOOK = ternorbis::terms::LOOK;
constexpr int T_OPEN = ternorbis::terms::OPEN;
constexpr int T_WAIT = ternorbis::terms::WAIT;
constexpr int T_SWEAR = ternorbis::terms::SWEAR;
constexpr int T_KILL = ternorbis::terms::KILL;
constexpr int T_ATTACK = ternorbis::terms::ATTACK;
constexpr int T_USE = ternorbis::terms::USE;
constexpr int T_EAT = ternorbis::terms::EAT;
constexpr int T_GO_OUT = ternorbis::terms::GO_OUT;
constexpr int T_GO_IN = ternorbis::terms::GO_IN;

// States beyond the first, in which every location and object starts.
constexpr int STATE_FIRST = 1;  // the portal's closed state, to which the trap brings it back
constexpr int STATE_OPEN = 613;
constexpr int STATE_ROASTED = 614;
constexpr int STATE_COOKING = 615;

// Integer variables, used as yes/no flags.
constexpr int KNOWS_FIRST_PHRASE = 619;
constexpr int SURPRISE = 627;
constexpr int PISTOL_IN_HAND = 633;
constexpr int KNOWS_SECOND_PHRASE = 643;

// Timers.
constexpr int COOKING_TIMER = 620;
constexpr int ATTACK_TIMER = 624;
constexpr int AWAKENING_TIMER = 625;

}  // namespace BitmancerIds

// The villa of the Rididova: a bitmancer sent to rescue a friend must cook a chicken, charm a
// dog, learn two spells and outwit a villain and his monster. Every fact of the story lives
// in the engine's tables, so the game itself holds nothing but its actions.
class Bitmancer : public ternorbis::OrbisGame {
public:
    explicit Bitmancer(std::unique_ptr<ternorbis::IOManager> io = nullptr);
    ~Bitmancer() override;

protected:
    void ShowTitle() override;
    void ShowPrologue() override;
    void BuildWorld(ternorbis::WorldTables& tables) override;
    void OnVictory() override;
    void OnDeath() override;
    // The dog kills a player who comes into the atrium with the revolver drawn.
    bool BeforeTurn() override;
    void AfterDescription() override;
    void GoNorth() override;
    void GoEast() override;
    void GoWest() override;
    void ExecuteCommand(int location, const std::vector<int>& terms) override;
    void OnTimer(int timerId) override;

private:
    // The nouns the texts name that are no objects.
    void BuildScenery(ternorbis::WorldTables& world);

    // The two phrases.
    void ReadBook();
    void ExamineFicus();

    // The chicken and the key.
    void OpenWardrobe();
    void TakeChicken();
    void CookChicken();
    void WaitForChicken();
    void ChickenReady();
    void EatChicken();
    void OpenStudyDoor();

    // The dog and the portal.
    void PetDog();

    // The revolver.
    void TakePistol();
    void DrawPistol();
    void PocketPistol();
    void DropPistol();
    void ShootAtNothing();
    // Gets the pocketed revolver out, or says it is already drawn.
    void PullOutPistol();
    // Searches the pockets for the revolver until it turns up.
    void FindPocketedPistol();

    // The finale.
    void SayFirstPhrase();
    void SaySecondPhrase();
    void MonstersAwake();
    void MonstersAttack();
    void HideBehindScreen();
    void LeaveHiding();
    void ShootRididova();
    void ShootZarovidezo();
    void AttackRididova();
    void AttackZarovidezo();
    // A shot with the revolver still in a pocket: the monsters strike at the end of the turn.
    void FumbleTooLate();

    ternorbis::ObActionTable<Bitmancer> gameActions;
};
