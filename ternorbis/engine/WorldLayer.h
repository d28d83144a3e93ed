#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include <ternorbis/engine/Entities.h>

namespace ternorbis {

class OrbisGame;
struct World;

// Rules over the world that a game switches on while building it (see WorldModel.h): the engine
// asks the layer what the player can reach and see, lets it move the player, answer commands
// before the standard verbs, and keep state of its own in saved games and in what is taken
// back. A game has at most one layer, owned by its world; a game without one pays nothing.
//
// The engine calls Check, then Start, once the world is built, and the other members only
// while a game is played.
class WorldLayer {
public:
    virtual ~WorldLayer() = default;

    // Appends to `errors`, one line each, whatever in the built world does not fit the layer.
    virtual void Check(const World& world, std::vector<std::string>& errors) const = 0;
    // The world is built and sound: the layer takes its place in `game`, whose tables both
    // outlive it. Whatever it sets up here is part of the world every game starts from.
    virtual void Start(OrbisGame& game, World& world) = 0;

    // Whether the player can see and touch `object` now.
    virtual bool InReach(const ObObject& object) const = 0;
    // Whether the player's location is dark now, with no light to see by.
    virtual bool DarkHere() const = 0;
    // Whether `object`, in reach, is one that lists and TUTTO take: no scenery, no door.
    virtual bool Listed(const ObObject& object) const = 0;
    // Shows what is in view in the player's location, after its description.
    virtual void ListObjects() = 0;
    // Moves the player in `direction` (terms::NORTH to terms::DOWN), or says why not.
    virtual void Go(int direction) = 0;
    // Carries out `command` in `location` if it is one of the layer's; false to leave it to
    // the standard verbs.
    virtual bool RunCommand(int location, const std::vector<int>& command) = 0;

    // The layer's changeable state, after the engine's own in a saved game. ReadState throws
    // std::invalid_argument for a text that does not fit the world, which may then be left
    // partly read; the engine puts it back.
    virtual void WriteState(std::ostream& out) const = 0;
    virtual void ReadState(std::istream& in) = 0;
    // Every number of that state, for the snapshots that take moves back, as runs of numbers
    // side by side in memory; they last as long as the layer.
    struct FieldRun {
        int* first;
        std::size_t count;
    };
    virtual std::vector<FieldRun> Fields() = 0;
};

}  // namespace ternorbis
