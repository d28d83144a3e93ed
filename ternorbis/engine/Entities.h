#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

#include <ternorbis/engine/Containers.h>

namespace ternorbis {

// Where an object is when it is not in a location.
constexpr int CARRIED = -2;  // in the player's hands
constexpr int NOWHERE = -3;  // out of play

// Object kinds, for the reactions of the standard verbs.
constexpr int KIND_PLAIN = 0;
constexpr int KIND_THING = 1;
constexpr int KIND_PLANT = 2;
constexpr int KIND_ANIMAL = 3;
constexpr int KIND_PERSON = 4;

// Anything with a positive id. Ids are unique within one table only.
class ObEntity {
public:
    // Throws std::invalid_argument if `id` is 0 or less.
    explicit ObEntity(int id);
    virtual ~ObEntity() = default;

    int GetID() const { return id; }

private:
    int id;
};

// One look of a location or an object: a short text (a location's later description, an
// object's name with its article) and a long one (first description, or the examined object).
class ObState : public ObEntity {
public:
    ObState(int id, const std::string& shortText, const std::string& longText);

    virtual const std::string& GetShortText() const { return shortText; }
    virtual const std::string& GetLongText() const { return longText; }

private:
    std::string shortText;
    std::string longText;
};

// An entity that shows the texts of one of its states; it starts in state 1.
class ObEntityWithState : public ObEntity {
public:
    ObEntityWithState(int id, const std::string& shortText, const std::string& longText);

    // Throws std::invalid_argument, changing nothing, if the entity has no such state.
    virtual void SetState(int stateId);
    // The changeable fields are given by reference, so that a snapshot can copy them through
    // pointers taken once.
    const int& GetState() const { return currentState; }
    // Adds a copy of `state` without making it current. Throws if its id is taken.
    void AddState(const ObState& state);
    bool HasState(int stateId) const { return states.Contains(stateId); }

    const std::string& GetShortText() const;
    const std::string& GetLongText() const;

private:
    // Finds where the current state is among the states, so that its texts, read every turn,
    // take no search.
    void FindCurrent();

    IntegerMap<ObState> states{"state"};
    int currentState;
    std::size_t current = 0;
};

class ObLocation : public ObEntityWithState {
public:
    // Exits hold the id of the location reached that way, or 0 for none.
    ObLocation(int id, const std::string& shortText, const std::string& longText, int north,
               int south, int east, int west, int up, int down);

    // Also clears the visited flag, so the new state's long text is shown once.
    void SetState(int stateId) override;

    const bool& IsVisited() const { return visited; }
    void SetVisited() { visited = true; }

    int GetNorth() const { return north; }
    int GetSouth() const { return south; }
    int GetEast() const { return east; }
    int GetWest() const { return west; }
    int GetUp() const { return up; }
    int GetDown() const { return down; }

private:
    bool visited = false;
    int north, south, east, west, up, down;
};

class ObObject : public ObEntityWithState {
public:
    // `name` and `description` make state 1; `location` is a location id, CARRIED or NOWHERE.
    ObObject(int id, const std::string& name, const std::string& description, int location,
             bool fixed, int kind);

    const int& GetLocation() const { return location; }
    void SetLocation(int newLocation) { location = newLocation; }
    bool IsFixed() const { return fixed; }
    int GetKind() const { return kind; }

private:
    int location;
    bool fixed;
    int kind;
};

// A countdown in turns: -1 stopped, above 0 running, 0 from the tick that fired it until the
// next tick, which stops it.
class ObTimer : public ObEntity {
public:
    explicit ObTimer(int timerId) : ObEntity(timerId) {}

    void Set(int newValue) { value = newValue; }
    const int& Get() const { return value; }
    bool IsActive() const { return value > 0; }
    // Counts down by one, never below -1, and returns the new value.
    int Tick() {
        value = value > 0 ? value - 1 : -1;
        return value;
    }

private:
    int value = -1;
};

// The saved-state lines of the changeable fields, one line per entity. The readers apply a
// line to an entity already in place; a state id or timer value that is not a number, or a
// state the entity lacks, throws std::invalid_argument.
std::ostream& operator<<(std::ostream& out, const ObLocation& location);
std::istream& operator>>(std::istream& in, ObLocation& location);
std::ostream& operator<<(std::ostream& out, const ObObject& object);
std::istream& operator>>(std::istream& in, ObObject& object);
std::ostream& operator<<(std::ostream& out, const ObTimer& timer);
std::istream& operator>>(std::istream& in, ObTimer& timer);

}  // namespace ternorbis
