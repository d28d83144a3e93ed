/*
 * The builder that a game's BuildWorld receives. It holds references to the engine's own tables
 * and turns each Add call into an entry: a term, location, object, variable, timer or scenery
 * line. AddWords and the Add...State calls look up an entry that must already have been added.
 */
#include "engine/WorldTables.h"

// Only references are kept, so every entry lands directly in the tables the engine plays on.
WorldTables::WorldTables(IntegerMap<ObTerm>& terms, StringSet& ignorableWords,
                         IntegerMap<ObLocation>& locations, IntegerMap<ObObject>& objects,
                         IntegerMap<int>& ints, IntegerMap<std::string>& strings,
                         IntegerMap<ObTimer>& timers, std::vector<ObScenery>& scenery)
    : terms(terms),
      ignorableWords(ignorableWords),
      locations(locations),
      objects(objects),
      ints(ints),
      strings(strings),
      timers(timers),
      scenery(scenery) {}

void WorldTables::AddTerm(int id, const std::string& words) {
    // The id is both the map key and stored in the term, where an object with the same id is named
    // by it.
    terms.Add(id, ObTerm(id, words));
}

void WorldTables::AddWords(int id, const std::string& words) {
    terms.Get(id).AddWords(words);
}

// The placeholder term is never added to the terms table; only its word list reaches the set.
void WorldTables::AddIgnorableWords(const std::string& words) {
    // A placeholder term normalises the words exactly as the vocabulary does.
    ignorableWords.AddAll(ObTerm(1, words).GetWords());
}

void WorldTables::AddLocation(int id, const std::string& shortText, const std::string& longText,
                              int north, int south, int east, int west, int up, int down) {
    // Exits are location ids in the order north, south, east, west, up, down, with 0 where there
    // is none.
    locations.Add(id, ObLocation(id, shortText, longText, north, south, east, west, up, down));
}

void WorldTables::AddLocationState(int locationId, int stateId, const std::string& shortText,
                                   const std::string& longText) {
    locations.Get(locationId).AddState(ObState(stateId, shortText, longText));
}

void WorldTables::AddObject(int id, const std::string& shortText, const std::string& longText,
                            int location, bool fixed, int kind) {
    // The location argument is where the object starts.
    objects.Add(id, ObObject(id, shortText, longText, location, fixed, kind));
}

void WorldTables::AddObjectState(int objectId, int stateId, const std::string& shortText,
                                 const std::string& longText) {
    objects.Get(objectId).AddState(ObState(stateId, shortText, longText));
}

void WorldTables::AddInt(int id, int value) {
    ints.Add(id, value);
}

void WorldTables::AddString(int id, const std::string& text) {
    strings.Add(id, text);
}

void WorldTables::AddTimer(int id) {
    timers.Add(id, ObTimer(id));
}

void WorldTables::AddScenery(int location, const std::string& words, const std::string& reply) {
    // The result is unused: the lookup is there only for how it treats an unknown location id.
    locations.Get(location);
    // The words are normalised once, here, when the scenery line is stored.
    scenery.push_back(ObScenery{location, NormaliseWords(words), reply});
}
