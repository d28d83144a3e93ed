/*
 * Copies every field that play can change into a WorldSnapshot and back again. The constructor
 * keeps pointers to those fields and fixes their order once: the two locations, the ints, each
 * object's state and place, each location's state, and the timers. Any layer runs follow these.
 * Visited flags and strings are stored apart. Capture and Restore must walk exactly this order, so
 * a new field has to be added to all three. Map entries added after construction are never
 * captured.
 */
#include <ternorbis/engine/WorldFields.h>

#include <cstring>
#include <utility>

namespace ternorbis {

namespace {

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
                         IntegerMap<ObTimer>& timers, std::vector<WorldLayer::FieldRun> more)
    : currentLocation(&currentLocation),
      previousLocation(&previousLocation),
      strings(Entries(strings)),
      ints(Entries(ints)),
      objects(Entries(objects)),
      locations(Entries(locations)),
      timers(Entries(timers)),
      more(std::move(more)) {
    // These two come first because Restore reads them back first.
    numberFields = {&currentLocation, &previousLocation};
    for (const int* value : this->ints) {
        numberFields.push_back(value);
    }
    for (const ObObject* object : this->objects) {
        // The state comes before the place, matching the order in which Restore calls SetState and
        // SetLocation.
        numberFields.push_back(&object->GetState());
        numberFields.push_back(&object->GetLocation());
    }
    for (const ObLocation* location : this->locations) {
        numberFields.push_back(&location->GetState());
        // Visited flags are kept apart from the ints and stored as one byte each.
        visitedFields.push_back(&location->IsVisited());
    }
    for (const ObTimer* timer : this->timers) {
        numberFields.push_back(&timer->Get());
    }
    for (const WorldLayer::FieldRun& run : this->more) {
        moreCount += run.count;
    }
}

void WorldFields::Capture(WorldSnapshot& snapshot) const {
    // After the first time the sizes are already right, and checking them is all it takes.
    const std::size_t count = numberFields.size();
    // The size check also covers the layer runs, which come after the fixed fields.
    if (snapshot.numbers.size() != count + moreCount) {
        snapshot.numbers.resize(count + moreCount);
        snapshot.visited.resize(visitedFields.size());
        snapshot.texts.resize(strings.size());
    }
    // Every turn copies them all before the command runs: four at a time, with no call.
    int* number = snapshot.numbers.data();
    const int* const* field = numberFields.data();
    std::size_t i = 0;
    // Example: with 10 fields, this loop copies entries 0 to 7 and the loop below copies 8 and 9.
    // The layer runs then start at index 10.
    for (; i + 4 <= count; i += 4) {
        number[i] = *field[i];
        number[i + 1] = *field[i + 1];
        number[i + 2] = *field[i + 2];
        number[i + 3] = *field[i + 3];
    }
    for (; i < count; ++i) {
        number[i] = *field[i];
    }
    for (const WorldLayer::FieldRun& run : more) {
        // Each run is a contiguous block of ints starting at run.first, so it is copied in one
        // call.
        std::memcpy(number + i, run.first, run.count * sizeof(int));
        i += run.count;
    }
    char* visited = snapshot.visited.data();
    for (const bool* flag : visitedFields) {
        *visited++ = *flag ? 1 : 0;
    }
    auto text = snapshot.texts.begin();
    for (const std::string* value : strings) {
        *text++ = *value;
    }
}

void WorldFields::Restore(const WorldSnapshot& snapshot) const {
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
    auto visited = snapshot.visited.begin();
    for (ObLocation* location : locations) {
        // Setting the state clears the visited flag.
        location->SetState(*number++);
        // A stored 0 needs no call, because SetState has already cleared the flag.
        if (*visited++ != 0) {
            location->SetVisited();
        }
    }
    for (ObTimer* timer : timers) {
        timer->Set(*number++);
    }
    // The layer runs come after the timers, as they do in Capture.
    for (const WorldLayer::FieldRun& run : more) {
        std::memcpy(run.first, number, run.count * sizeof(int));
        number += run.count;
    }
    auto text = snapshot.texts.begin();
    for (std::string* value : strings) {
        *value = *text++;
    }
}

}  // namespace ternorbis
