#pragma once

#include <string>
#include <vector>

#include <ternorbis/engine/Containers.h>
#include <ternorbis/engine/Entities.h>
#include <ternorbis/engine/WorldLayer.h>

namespace ternorbis {

// The changeable world, as a saved game holds it, in a form that is cheap to copy and whose
// storage is reused when it is copied again.
struct WorldSnapshot {
    // Current and previous location, then the variables, each object's state and location,
    // each location's state, and the timers, all in ascending id order; then any more numbers
    // the fields were given.
    std::vector<int> numbers;
    // Each location's visited flag.
    std::vector<char> visited;
    std::vector<std::string> texts;
};

// The changeable fields of a world's tables, reached without walking the tables. The tables
// must outlive it and keep every entry they had when it was made.
class WorldFields {
public:
    WorldFields() = default;
    WorldFields(int& currentLocation, int& previousLocation, IntegerMap<std::string>& strings,
                IntegerMap<int>& ints, IntegerMap<ObObject>& objects,
                IntegerMap<ObLocation>& locations, IntegerMap<ObTimer>& timers,
                std::vector<WorldLayer::FieldRun> more = {});

    // Copies the fields into `snapshot`; after the first time, with no allocation beyond what
    // longer texts need.
    void Capture(WorldSnapshot& snapshot) const;
    // Gives the fields back the values of a snapshot captured from them.
    void Restore(const WorldSnapshot& snapshot) const;

private:
    // Where each number of a snapshot is read from, in the snapshot's order.
    std::vector<const int*> numberFields;
    std::vector<const bool*> visitedFields;
    int* currentLocation = nullptr;
    int* previousLocation = nullptr;
    std::vector<std::string*> strings;
    std::vector<int*> ints;
    std::vector<ObObject*> objects;
    std::vector<ObLocation*> locations;
    std::vector<ObTimer*> timers;
    // Runs of numbers copied whole, after the others.
    std::vector<WorldLayer::FieldRun> more;
    std::size_t moreCount = 0;
};

}  // namespace ternorbis
