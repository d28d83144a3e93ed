#pragma once

#include <cstddef>
#include <istream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <ternorbis/engine/Entities.h>
#include <ternorbis/engine/StandardTerms.h>
#include <ternorbis/engine/WorldLayer.h>
#include <ternorbis/engine/WorldTables.h>
#include <ternorbis/world/WorldTerms.h>

namespace ternorbis {

class WorldModel;

// Switches the world model on for the world being built, and returns it: call once in
// BuildWorld, after SetupStandardVocabulary. The game's world owns the model; the reference
// lasts as long as the game. Throws std::invalid_argument when the world has a layer already;
// without the standard vocabulary the checks of the built world fail.
WorldModel& UseWorldModel(WorldTables& world);

// The rules of a world of things: doors, containers and supporters, locks and keys, light and
// darkness, scenery and things fixed in place, and objects named like things. A game switches
// it on with UseWorldModel and declares which objects are what; the standard verbs then
// understand them (apri, chiudi, sblocca/blocca ... con ..., metti ... in/su ..., prendi/togli
// ... da ..., accendi, spegni, guarda in ...), the parser reaches only what the player can see
// and touch, and all the model changes is saved and taken back with the rest of the world.
//
// In a game that uses it an object's term may share words with other objects' terms, and a
// name may be typed in several of its words in any order ("la chiave d'oro", "oro chiave"):
// when the words fit several objects in reach, the parser asks which one is meant.
//
// The declarations below are made in BuildWorld and checked once the world is built: an id
// that names no object (or location), a key that is no object, a door without its openability
// or a thing put into what holds nothing, is a WorldError. The members for play may be called
// once the world is built; they throw std::invalid_argument for an id that is no object (or
// location) of the world.
class WorldModel : public WorldLayer {
public:
    // An object inside or on `holder` has this as its location: a number below -1000, so that
    // a saved game holds it like any other place.
    static constexpr int Inside(int holder) { return -1000 - holder; }

    // --- Declarations, in BuildWorld.
    // Can be opened and closed; starts open or closed.
    void MakeOpenable(int object, bool open);
    // Has a lock that `key` opens and shuts; also openable, starting closed when locked.
    void MakeLockable(int object, int key, bool locked);
    // Holds things inside: they can be seen and reached only while it is open, if it opens at
    // all.
    void MakeContainer(int object);
    // Holds things on top, always in view.
    void MakeSupporter(int object);
    // Starts inside or on `holder`, a container or supporter; its location in AddObject is
    // ignored.
    void PutIn(int object, int holder);
    // Cannot be taken: `reply` answers the attempt, the standard one when empty. An object
    // added as fixed cannot be taken either, with the standard replies for its kind.
    void MakeFixed(int object, const std::string& reply = "");
    // Is never listed in its place, being part of its description, but can be examined and
    // named; cannot be taken.
    void MakeScenery(int object);
    // Gives light while lit; accendi and spegni light it and put it out.
    void MakeLightSource(int object, bool lit);
    // Is dark: nothing in it can be seen or reached, but what the player carries, unless a lit
    // light source is carried or in view there.
    void MakeDark(int location);
    // Makes `door`, an openable object, join `from` to `to` in `direction` (terms::NORTH to
    // DOWN) and back in the opposite one: it is in both places, and the way is shut while it
    // is closed. The exits both ways become the door's.
    void AddDoor(int door, int from, int direction, int to);

    // --- During play.
    bool IsOpen(int object) const;
    void SetOpen(int object, bool open);
    bool IsLocked(int object) const;
    void SetLocked(int object, bool locked);
    bool IsLit(int object) const;
    void SetLit(int object, bool lit);
    // The container or supporter the object is in or on, or 0.
    int HolderOf(int object) const;
    // Moves `object` into or onto `holder`; throws if `holder` holds nothing.
    void MoveInto(int object, int holder);
    // Whether the player's location is dark now.
    bool DarkHere() const override;
    bool IsDark(int location) const;
    void SetDark(int location, bool dark);
    // Where the exit of `location` in `direction` leads, or 0; changes kept in saved games.
    int Exit(int location, int direction) const;
    void SetExit(int location, int direction, int target);
    // Whether the player can see and touch the object now.
    bool InReach(const ObObject& object) const override;
    bool InReach(int object) const;

    // --- The engine's side.
    void Check(const World& world, std::vector<std::string>& errors) const override;
    void Start(OrbisGame& game, World& world) override;
    bool Listed(const ObObject& object) const override;
    void ListObjects() override;
    void Go(int direction) override;
    bool RunCommand(int location, const std::vector<int>& command) override;
    void WriteState(std::ostream& out) const override;
    void ReadState(std::istream& in) override;
    std::vector<FieldRun> Fields() override;

private:
    // What a game declared of one object.
    struct Thing {
        bool openable = false;
        bool lockable = false;
        bool container = false;
        bool supporter = false;
        bool scenery = false;
        bool fixed = false;
        bool lightSource = false;
        bool open = false;
        bool locked = false;
        bool lit = false;
        int key = 0;
        int holder = 0;
        std::string fixedReply;
        // A door's two places, with the direction from each to the other.
        int from = 0;
        int to = 0;
        int direction = 0;
    };
    // The changeable numbers of an object, and of a location, in `fields`.
    enum ObjectField { OPEN_FIELD, LOCKED_FIELD, LIT_FIELD, OBJECT_FIELDS };
    enum LocationField { EXIT_FIELDS = 0, DARK_FIELD = 6, LOCATION_FIELDS };

    // The index of each of a set of ids, in ascending order: straight from a table when the
    // ids are small enough, else by a binary search.
    class IdIndex {
    public:
        void Build(const std::vector<int>& ascending);
        // -1 for an id not in the set.
        int Find(int id) const {
            if (!direct.empty()) {
                return id >= 0 && static_cast<std::size_t>(id) < direct.size() ? direct[id] : -1;
            }
            return Search(id);
        }

    private:
        int Search(int id) const;
        std::vector<int> ids;
        std::vector<int> direct;
    };

    // What the model knows of an object once started, with texts made from its name for the
    // state they were made in.
    struct Entry {
        ObObject* object = nullptr;
        const Thing* thing = nullptr;
        int textState = 0;
        std::string definite;  // "l'armadietto"
        std::string seen;      // its line in the listing of its place
        std::string inside;    // how the listing of what it holds begins: "Nell'armadietto vedi: "
        // The listing of what it holds, and what it was made for (see ListContents).
        std::string contents;
        std::vector<std::size_t> contentsKey;
    };

    Thing& Declared(int object);
    // The index of an object or location of the world; throws for an id the world lacks.
    std::size_t ObjectAt(int object) const;
    std::size_t LocationAt(int location) const;
    const Thing& ThingOf(int object) const { return *entries[ObjectAt(object)].thing; }
    const Entry& Texts(std::size_t index);
    bool OpenAt(std::size_t index) const { return objectFields[index * OBJECT_FIELDS] != 0; }
    // Where the object ends up once out of all holders: a location, CARRIED, NOWHERE; or 0 when
    // a closed container hides it on the way.
    int Root(std::size_t index) const;
    bool LightHere() const;
    // Links each object to what holds it, so that the contents of everything can be listed in
    // one pass: firstHeld and nextHeld, in ascending id; and finds what lies in the player's
    // location, into presentHere.
    void GatherContents();
    // After GatherContents: whether what `holder` holds can be seen, and the lines that list it
    // and what it holds in turn.
    bool ShowsContents(std::size_t holder) const;
    int FirstHeld(std::size_t holder) const;
    void ListContents(std::size_t holder);
    void Say(messages::Id id) const;
    void Say(messages::Id id, const ObObject& object);
    ObObject* ObjectOf(const std::vector<int>& command, std::size_t at) const;

    // The verbs; each answers the command or says why not.
    bool Examine(ObObject& object);
    // The standard inventory, with what is in and on the things carried; false when nothing
    // carried holds anything in view, to leave it to the standard verb.
    bool Inventory();
    void Take(ObObject& object, ObObject* from);
    void Put(ObObject& object, ObObject& holder);
    void Open(ObObject& object, ObObject* key);
    void Close(ObObject& object, ObObject* key);
    bool Unlock(ObObject& object, ObObject& key);
    void Lock(ObObject& object, ObObject& key);
    void Light(ObObject& object, bool lit);

    std::map<int, Thing> things;
    std::set<int> darkPlaces;
    OrbisGame* game = nullptr;
    World* world = nullptr;
    // Once started: every object and location, in ascending id, each with its numbers at
    // index * OBJECT_FIELDS or index * LOCATION_FIELDS of `objectFields` and `locationFields`.
    IdIndex objectIndex;
    IdIndex locationIndex;
    std::vector<Entry> entries;
    std::vector<int> objectFields;
    std::vector<int> locationFields;
    std::vector<std::size_t> lightSources;
    // The door on each exit, by location index * 6 + direction - 1, or null.
    std::vector<ObObject*> doors;
    // Every object, as in `entries`, side by side for the look at every object each turn.
    std::vector<const ObObject*> objectPlaces;
    // What each object holds, as GatherContents last found it: -1 ends a list, and a list is
    // empty unless its mark is the current one.
    std::vector<int> firstHeld;
    std::vector<int> nextHeld;
    std::vector<unsigned> heldMark;
    unsigned mark = 0;
    // What GatherContents found in the place, the first presentCount, and the objects in or
    // on things: room for every object, made once.
    std::vector<std::size_t> presentHere;
    std::size_t presentCount = 0;
    std::vector<std::size_t> heldHere;
    // Where every object was, and the player, when the lists were last made.
    std::vector<int> gatheredPlaces;
    int gatheredHere = 0;
    // Reused for each line of contents.
    std::vector<std::size_t> listed;
    std::string line;
};

}  // namespace ternorbis
