#pragma once

#include <memory>
#include <string>

#include <ternorbis/engine/Messages.h>
#include <ternorbis/engine/WorldLayer.h>

namespace ternorbis {

struct World;

// What a game fills while its world is built: the game object's tables, valid only during the
// world-building call. Each Add builds the entity from plain values and
// stores a copy; a duplicate id, a missing entity or an id that is not positive throws
// std::invalid_argument.
class WorldTables {
public:
    // Made by the game for its BuildWorld; `tables` must outlive it.
    explicit WorldTables(World& tables) : world(tables) {}

    void AddTerm(int id, const std::string& words);
    void AddWords(int id, const std::string& words);
    void AddIgnorableWords(const std::string& words);
    void AddLocation(int id, const std::string& shortText, const std::string& longText, int north,
                     int south, int east, int west, int up, int down);
    void AddLocationState(int locationId, int stateId, const std::string& shortText,
                          const std::string& longText);
    // The object starts in `state`, its first one unless told; a state other than 1 is added
    // later with AddObjectState, and the world is checked for it once built.
    void AddObject(int id, const std::string& shortText, const std::string& longText, int location,
                   bool fixed, int kind, int state = 1);
    void AddObjectState(int objectId, int stateId, const std::string& shortText,
                        const std::string& longText);
    void AddInt(int id, int value);
    void AddString(int id, const std::string& text);
    // The timer starts stopped.
    void AddTimer(int id);
    // How long the standard wait command (aspetta) pauses, a dot line a second; 10 unless
    // told, 0 for no pause. Throws std::invalid_argument if `seconds` is negative.
    void SetWaitSeconds(int seconds);
    // Nouns the texts of `location` name that are no objects: each word of `words` is understood
    // there after the verb, and examining it shows `reply` (a standard line when empty). In that
    // location such a word takes the place of a vocabulary word that names no object in view,
    // so it must not be one an action of the place needs. Throws if `location` does not exist.
    void AddScenery(int location, const std::string& words, const std::string& reply = "");
    // Makes `text` the reply the engine gives as message `id` (see Messages.h), in place of its
    // default, from the first game on. Throws, naming the message, for an id that is none, an
    // empty text, or a text without the placeholder {} of a template or with one in another.
    void ReplaceMessage(messages::Id id, std::string text);
    // Switches on `layer`, rules over the whole world (see WorldModel.h, which calls this), and
    // returns it; the world owns it from now on. Throws std::invalid_argument if the world has
    // one already.
    WorldLayer& AddLayer(std::unique_ptr<WorldLayer> layer);

private:
    World& world;
};

}  // namespace ternorbis
