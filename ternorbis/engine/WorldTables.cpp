/*
 * Fills the world's tables while it is built: each method turns plain values into an entity and
 * hands it to the matching table of the referenced World, which raises its own
 * std::invalid_argument for bad ids. Objects that do not start in state 1 are also noted in
 * startingStates, so the state can be checked once the world is built.
 */
#include <ternorbis/engine/WorldTables.h>

#include <stdexcept>
#include <string>
#include <utility>

#include <ternorbis/engine/World.h>

namespace ternorbis {

void WorldTables::AddTerm(int id, const std::string& words) {
    world.terms.Add(id, ObTerm(id, words));
}

void WorldTables::AddWords(int id, const std::string& words) {
    world.terms.Get(id).AddWords(words);
}

void WorldTables::AddIgnorableWords(const std::string& words) {
    // A placeholder term normalises the words exactly as the vocabulary does.
    world.ignorableWords.AddAll(ObTerm(1, words).GetWords());
}

void WorldTables::AddLocation(int id, const std::string& shortText, const std::string& longText,
                              int north, int south, int east, int west, int up, int down) {
    world.locations.Add(id,
                        ObLocation(id, shortText, longText, north, south, east, west, up, down));
}

void WorldTables::AddLocationState(int locationId, int stateId, const std::string& shortText,
                                   const std::string& longText) {
    world.locations.Get(locationId).AddState(ObState(stateId, shortText, longText));
}

void WorldTables::AddObject(int id, const std::string& shortText, const std::string& longText,
                            int location, bool fixed, int kind, int state) {
    world.objects.Add(id, ObObject(id, shortText, longText, location, fixed, kind));
    // State 1 is where every object starts by default, so only other starting states are recorded,
    // as (id, state) pairs, because that state is added later by AddObjectState.
    if (state != 1) {
        world.startingStates.emplace_back(id, state);
    }
}

void WorldTables::AddObjectState(int objectId, int stateId, const std::string& shortText,
                                 const std::string& longText) {
    world.objects.Get(objectId).AddState(ObState(stateId, shortText, longText));
}

void WorldTables::AddInt(int id, int value) {
    world.ints.Add(id, value);
}

void WorldTables::AddString(int id, const std::string& text) {
    world.strings.Add(id, text);
}

void WorldTables::SetWaitSeconds(int seconds) {
    // Zero passes and means no pause; only a negative length is refused.
    if (seconds < 0) {
        throw std::invalid_argument("SetWaitSeconds: " + std::to_string(seconds) +
                                    " seconds is no length for a pause");
    }
    world.waitSeconds = seconds;
}

void WorldTables::AddTimer(int id) {
    world.timers.Add(id, ObTimer(id));
}

void WorldTables::AddScenery(int location, const std::string& words, const std::string& reply) {
    // The lookup is made only so that a location that does not exist throws before the scenery is
    // stored; the words are normalised once, here.
    world.locations.Get(location);
    world.scenery.push_back(ObScenery{location, NormaliseWords(words), reply});
}

void WorldTables::ReplaceMessage(messages::Id id, std::string text) {
    world.messages.Replace(id, std::move(text));
}

WorldLayer& WorldTables::AddLayer(std::unique_ptr<WorldLayer> layer) {
    // A second layer is refused before the null check, so a second call throws whatever it passes,
    // and the first layer stays.
    if (world.layer) {
        throw std::invalid_argument("AddLayer: the world already has its layer");
    }
    if (!layer) {
        throw std::invalid_argument("AddLayer: no layer given");
    }
    world.layer = std::move(layer);
    return *world.layer;
}

}  // namespace ternorbis
