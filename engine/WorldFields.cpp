/*
 * Lets the undo history copy the world's mutable values into a WorldSnapshot and put them back.
 * The constructor gathers a pointer to each entry of the tables once. Capture writes them into one
 * flat vector of numbers and one of texts. Restore reads them back in exactly the same order, so
 * the two methods must stay in step.
 */
#include "engine/WorldFields.h"

namespace {

// The pointers follow the map's iteration order, which fixes the slot each value takes in a
// snapshot.
template <typename T>
std::vector<T*> Entries(IntegerMap<T>& map) {
    std::vector<T*> entries;
    entries.reserve(map.size());
    for (auto& entry : map) {
        entries.push_back(&entry.second);
    }
    return entries;
}

}  // namespace

WorldFields::WorldFields(int& currentLocation, int& previousLocation,
                         IntegerMap<std::string>& strings, IntegerMap<int>& ints,
                         IntegerMap<ObObject>& objects, IntegerMap<ObLocation>& locations,
                         IntegerMap<ObTimer>& timers)
    : currentLocation(&currentLocation),
      previousLocation(&previousLocation),
      strings(Entries(strings)),
      ints(Entries(ints)),
      objects(Entries(objects)),
      locations(Entries(locations)),
      timers(Entries(timers)) {}

void WorldFields::Capture(WorldSnapshot& snapshot) const {
    // After the first time the sizes are already right, and checking them is all it takes.
    const std::size_t count =
        2 + ints.size() + 2 * objects.size() + 2 * locations.size() + timers.size();
    if (snapshot.numbers.size() != count) {
        snapshot.numbers.resize(count);
    }
    int* number = snapshot.numbers.data();
    *number++ = *currentLocation;
    *number++ = *previousLocation;
    for (const int* value : ints) {
        *number++ = *value;
    }
    for (const ObObject* object : objects) {
        *number++ = object->GetState();
        *number++ = object->GetLocation();
    }
    for (const ObLocation* location : locations) {
        *number++ = location->GetState();
        *number++ = location->IsVisited() ? 1 : 0;
    }
    for (const ObTimer* timer : timers) {
        *number++ = timer->Get();
    }
    if (snapshot.texts.size() != strings.size()) {
        snapshot.texts.resize(strings.size());
    }
    auto text = snapshot.texts.begin();
    for (const std::string* value : strings) {
        *text++ = *value;
    }
}

void WorldFields::Restore(const WorldSnapshot& snapshot) const {
    // The snapshot must have been filled by Capture on these same fields, since the reads follow
    // that layout and carry no sizes of their own.
    const int* number = snapshot.numbers.data();
    *currentLocation = *number++;
    *previousLocation = *number++;
    for (int* value : ints) {
        *value = *number++;
    }
    for (ObObject* object : objects) {
        object->SetState(*number++);
        object->SetLocation(*number++);
    }
    for (ObLocation* location : locations) {
        // Setting the state clears the visited flag.
        location->SetState(*number++);
        // The visited flag is read after the state because SetState clears it; a 0 leaves it
        // cleared.
        if (*number++ != 0) {
            location->SetVisited();
        }
    }
    for (ObTimer* timer : timers) {
        timer->Set(*number++);
    }
    auto text = snapshot.texts.begin();
    for (std::string* value : strings) {
        *value = *text++;
    }
}
