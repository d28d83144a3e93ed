/*
 * Builds the entities of the world model and reads and writes the one saved line of each
 * changeable one. An entity with states keeps them in a sorted map, plus the index of the current
 * one. SetState and AddState refresh that index, so the text getters read it without a search.
 * Each saved line holds the state id first. For a location, a visited flag of 1 or 0 follows it;
 * for an object, its location follows. A reader parses one ReadRecord line and applies it through
 * the entity's own setters, so a state id the entity lacks throws before anything is changed.
 */
#include <ternorbis/engine/Entities.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include <ternorbis/util/TextUtils.h>

namespace ternorbis {

namespace {

// Reads the number that starts an entity line; one that is missing or unreadable fails the
// whole reading rather than leave the entity with a made-up value.
// `position` moves past it, to where a second number may follow.
int ReadLeadingNumber(const std::string& line, std::size_t& position) {
    int value = 0;
    if (!Ludo::ParseInteger(line, position, value)) {
        throw std::invalid_argument("Invalid number in saved entity");
    }
    return value;
}

}  // namespace

ObEntity::ObEntity(int id) : id(id) {
    if (id <= 0) {
        throw std::invalid_argument("Every entity in Ternorbis must have a positive ID");
    }
}

ObState::ObState(int id, const std::string& shortText, const std::string& longText)
    : ObEntity(id), shortText(shortText), longText(longText) {}

ObEntityWithState::ObEntityWithState(int id, const std::string& shortText,
                                     const std::string& longText)
    : ObEntity(id), currentState(1) {
    // State 1 is added here and states are never removed, so currentState always names a present
    // state, which FindCurrent and the text getters rely on.
    states.Add(1, ObState(1, shortText, longText));
}

void ObEntityWithState::SetState(int stateId) {
    if (!states.Contains(stateId)) {
        throw std::invalid_argument("SetState: entity " + std::to_string(GetID()) +
                                    " has no state " + std::to_string(stateId));
    }
    currentState = stateId;
    FindCurrent();
}

void ObEntityWithState::AddState(const ObState& state) {
    states.Add(state.GetID(), state);
    // Add inserts in key order and can shift the current state's position, so the index is found
    // again. With states 1 and 3 and state 3 current at index 1, adding state 2 moves it to index
    // 2.
    FindCurrent();
}

void ObEntityWithState::FindCurrent() {
    current = 0;
    // The loop stops only on currentState, which the constructor and SetState keep present in
    // states.
    for (auto entry = states.begin(); entry->first != currentState; ++entry) {
        ++current;
    }
}

const std::string& ObEntityWithState::GetShortText() const {
    return (states.begin() + current)->second.GetShortText();
}

const std::string& ObEntityWithState::GetLongText() const {
    return (states.begin() + current)->second.GetLongText();
}

ObLocation::ObLocation(int id, const std::string& shortText, const std::string& longText, int north,
                       int south, int east, int west, int up, int down)
    : ObEntityWithState(id, shortText, longText),
      north(north),
      south(south),
      east(east),
      west(west),
      up(up),
      down(down) {}

void ObLocation::SetState(int stateId) {
    ObEntityWithState::SetState(stateId);
    visited = false;
}

ObObject::ObObject(int id, const std::string& name, const std::string& description, int location,
                   bool fixed, int kind)
    : ObEntityWithState(id, name, description), location(location), fixed(fixed), kind(kind) {}

std::ostream& operator<<(std::ostream& out, const ObLocation& location) {
    Ludo::WriteNumberLine(out, {location.GetState(), location.IsVisited() ? 1 : 0});
    return out;
}

std::istream& operator>>(std::istream& in, ObLocation& location) {
    const std::string line = ReadRecord(in);
    std::size_t position = 0;
    // SetState runs first because it clears the visited flag; a flag set before it would be
    // undone. A line "4 1" makes state 4 current and marks the location visited.
    location.SetState(ReadLeadingNumber(line, position));
    int flag = 0;
    // Anything but 1 leaves the location unvisited, as SetState has just made it.
    if (Ludo::ParseInteger(line, position, flag) && flag == 1) {
        location.SetVisited();
    }
    return in;
}

std::ostream& operator<<(std::ostream& out, const ObObject& object) {
    Ludo::WriteNumberLine(out, {object.GetState(), object.GetLocation()});
    return out;
}

std::istream& operator>>(std::istream& in, ObObject& object) {
    const std::string line = ReadRecord(in);
    std::size_t position = 0;
    object.SetState(ReadLeadingNumber(line, position));
    int where = 0;
    // An unreadable location leaves the object where it was.
    if (Ludo::ParseInteger(line, position, where)) {
        object.SetLocation(where);
    }
    return in;
}

std::ostream& operator<<(std::ostream& out, const ObTimer& timer) {
    Ludo::WriteNumberLine(out, {timer.Get()});
    return out;
}

std::istream& operator>>(std::istream& in, ObTimer& timer) {
    std::size_t position = 0;
    timer.Set(ReadLeadingNumber(ReadRecord(in), position));
    return in;
}

}  // namespace ternorbis
