/*
 * Gives each world entity a positive ID and a table of states keyed by state ID, with state 1
 * built from the constructor's texts. Locations and objects read their texts from whichever state
 * is current. The stream operators save and restore one line per entity: a location's state and
 * visited flag, an object's state and place, and a timer's value. Each reading builds a line
 * stream from ReadRecord and fails as a whole when its leading number is missing.
 */
#include "engine/Entities.h"

#include <sstream>
#include <stdexcept>

namespace {

// Reads the number that starts an entity line; one that is missing or unreadable fails the
// whole reading rather than leave the entity with a made-up value.
int ReadLeadingNumber(std::istream& line) {
    int value = 0;
    if (!(line >> value)) {
        throw std::invalid_argument("Invalid number in saved entity");
    }
    return value;
}

}  // namespace

ObEntity::ObEntity(int id) : id(id) {
    // Zero counts as invalid along with negative IDs, so an ID of 0 always throws.
    if (id <= 0) {
        throw std::invalid_argument("Every entity in Ternorbis must have a positive ID");
    }
}

ObState::ObState(int id, const std::string& shortText, const std::string& longText)
    : ObEntity(id), shortText(shortText), longText(longText) {}

ObEntityWithState::ObEntityWithState(int id, const std::string& shortText,
                                     const std::string& longText)
    : ObEntity(id), currentState(1) {
    // State 1 exists from construction, so the texts can be read before any AddState and the
    // starting currentState of 1 is always valid.
    states.Add(1, ObState(1, shortText, longText));
}

void ObEntityWithState::SetState(int stateId) {
    if (!states.Contains(stateId)) {
        throw std::invalid_argument("Invalid State ID in SetState");
    }
    currentState = stateId;
}

void ObEntityWithState::AddState(const ObState& state) {
    states.Add(state.GetID(), state);
}

const std::string& ObEntityWithState::GetShortText() const {
    return states.Get(currentState).GetShortText();
}

const std::string& ObEntityWithState::GetLongText() const {
    return states.Get(currentState).GetLongText();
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
    // An unvisited location gets its long text again on the next description, so a changed place
    // is described in full.
    visited = false;
}

ObObject::ObObject(int id, const std::string& name, const std::string& description, int location,
                   bool fixed, int kind)
    : ObEntityWithState(id, name, description), location(location), fixed(fixed), kind(kind) {}

int ObTimer::Tick() {
    // Counts down to zero and then parks at -1: 2 gives 1, 1 gives 0, 0 gives -1, and -1 stays -1.
    // Only the step onto 0 returns 0.
    value = value > 0 ? value - 1 : -1;
    return value;
}

std::ostream& operator<<(std::ostream& out, const ObLocation& location) {
    // A location in state 2 that has been visited is written as "2 1".
    return out << location.GetState() << ' ' << (location.IsVisited() ? 1 : 0) << '\n';
}

std::istream& operator>>(std::istream& in, ObLocation& location) {
    std::istringstream line(ReadRecord(in));
    // SetState throws on a state ID the location lacks, so a record naming an unknown state fails
    // the whole reading.
    location.SetState(ReadLeadingNumber(line));
    int flag = 0;
    // Anything but 1 leaves the location unvisited, as SetState has just made it.
    if (line >> flag && flag == 1) {
        location.SetVisited();
    }
    return in;
}

std::ostream& operator<<(std::ostream& out, const ObObject& object) {
    return out << object.GetState() << ' ' << object.GetLocation() << '\n';
}

std::istream& operator>>(std::istream& in, ObObject& object) {
    std::istringstream line(ReadRecord(in));
    // As with locations, an unknown state ID throws before the location is even read.
    object.SetState(ReadLeadingNumber(line));
    int where = 0;
    // An unreadable location leaves the object where it was.
    if (line >> where) {
        object.SetLocation(where);
    }
    return in;
}

std::ostream& operator<<(std::ostream& out, const ObTimer& timer) {
    return out << timer.Get() << '\n';
}

std::istream& operator>>(std::istream& in, ObTimer& timer) {
    std::istringstream line(ReadRecord(in));
    // Any integer is taken, so a saved -1 restores a timer that has already run out.
    timer.Set(ReadLeadingNumber(line));
    return in;
}
