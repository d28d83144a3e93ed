#pragma once

#include <string>
#include <vector>

#include <ternorbis/engine/Containers.h>
#include <ternorbis/engine/Entities.h>
#include <ternorbis/engine/MessageTable.h>
#include <ternorbis/engine/ObScenery.h>
#include <ternorbis/engine/ObTerm.h>

namespace ternorbis {

// The tables of a game's world: filled through WorldTables while the world is built, owned by
// the game, and changed by play only in the fields a saved game holds.
struct World {
    IntegerMap<ObTerm> terms;
    StringSet ignorableWords;
    IntegerMap<ObLocation> locations;
    IntegerMap<ObObject> objects;
    IntegerMap<int> ints;
    IntegerMap<std::string> strings;
    IntegerMap<ObTimer> timers;
    std::vector<ObScenery> scenery;
    MessageTable messages;
};

}  // namespace ternorbis
