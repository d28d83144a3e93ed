#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <ternorbis/engine/Containers.h>
#include <ternorbis/engine/Entities.h>
#include <ternorbis/engine/MessageTable.h>
#include <ternorbis/engine/ObScenery.h>
#include <ternorbis/engine/ObTerm.h>
#include <ternorbis/engine/WorldLayer.h>

namespace ternorbis {

// The tables of a game's world: filled through WorldTables while the world is built, owned by
// the game, and changed by play only in the fields a saved game holds.
struct World {
    IntegerMap<ObTerm> terms{"term"};
    StringSet ignorableWords;
    IntegerMap<ObLocation> locations{"location"};
    IntegerMap<ObObject> objects{"object"};
    IntegerMap<int> ints{"int"};
    IntegerMap<std::string> strings{"string"};
    IntegerMap<ObTimer> timers{"timer"};
    std::vector<ObScenery> scenery;
    // Objects that start in a state other than their first, as (object, state): applied once
    // the world is built, when every state exists.
    std::vector<std::pair<int, int>> startingStates;
    int waitSeconds = 10;
    MessageTable messages;
    // The rules the game switched on over the world, if any.
    std::unique_ptr<WorldLayer> layer;
};

}  // namespace ternorbis
