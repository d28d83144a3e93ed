/*
 * Adds containers, supporters, doors, locks, light and darkness to the world as a layer that
 * answers the verbs touching them and leaves the rest to the standard replies. Declarations fill a
 * map of traits, Check reports what is inconsistent in them, and Start freezes them into vectors
 * parallel to the world's objects and locations, reached through id indexes. Changing state (three
 * flags per object; six exits and a darkness flag per location) sits in two flat vectors exposed
 * by WriteState, ReadState and Fields. An object inside a holder records that in its own location,
 * a negative number that HolderIn turns back into the holder's id.
 */
#include <ternorbis/world/WorldModel.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <ternorbis/engine/Containers.h>
#include <ternorbis/engine/ItalianNames.h>
#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>
#include <ternorbis/engine/World.h>
#include <ternorbis/util/TextUtils.h>

namespace ternorbis {

namespace {

// Slots per location in doors, one for each direction, indexed by direction - 1.
constexpr int DIRECTIONS = 6;

// Objects in objects deeper than this are taken for a loop: no game nests things so far.
constexpr int MAX_DEPTH = 64;

// Any term from NORTH to DOWN counts, the same range that Exit and SetExit require.
bool IsDirection(int term) {
    return term >= terms::NORTH && term <= terms::DOWN;
}

// DOWN, and any value the other cases do not name, maps to UP. Start uses this to set a door's way
// back.
int Opposite(int direction) {
    switch (direction) {
        case terms::NORTH:
            return terms::SOUTH;
        case terms::SOUTH:
            return terms::NORTH;
        case terms::EAST:
            return terms::WEST;
        case terms::WEST:
            return terms::EAST;
        case terms::UP:
            return terms::DOWN;
        default:
            return terms::UP;
    }
}

// Inverts the place that Inside gives: a location at or below Inside(1) names a holder, so -1005
// gives object 5. Any higher location gives 0, meaning no holder.
int HolderIn(int location) {
    return location <= WorldModel::Inside(1) ? -1000 - location : 0;
}

std::string Number(int id) {
    return std::to_string(id);
}

// Reads the `count` numbers of one line of a saved state into `values`.
void ReadNumbers(std::istream& in, int* values, std::size_t count) {
    // One record per line. Numbers beyond `count` on it are ignored, and a non-number or an
    // out-of-range one fails the same way a missing one does.
    const std::string line = ReadRecord(in);
    std::size_t position = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!Ludo::ParseInteger(line, position, values[i])) {
            throw std::invalid_argument("Saved state: the world model's line \"" + line +
                                        "\" is short");
        }
    }
}

// Saved flags must be exactly 0 or 1; any other number is rejected rather than read as true.
bool IsFlag(int value) {
    return value == 0 || value == 1;
}

}  // namespace

// Hands the model to `world` as a layer, which then owns it, and adds Italian words for seven of
// the verbs it answers. Returns the model so the declarations can follow.
WorldModel& UseWorldModel(WorldTables& world) {
    using namespace terms;
    auto& model = static_cast<WorldModel&>(world.AddLayer(std::make_unique<WorldModel>()));
    world.AddTerm(CLOSE, "chiudi");
    world.AddTerm(UNLOCK, "sblocca");
    world.AddTerm(LOCK, "blocca");
    world.AddTerm(PUT, "metti inserisci infila appoggia riponi");
    world.AddTerm(REMOVE, "togli estrai rimuovi");
    world.AddTerm(LIGHT, "accendi");
    world.AddTerm(EXTINGUISH, "spegni");
    return model;
}

// --- Declarations.

WorldModel::Thing& WorldModel::Declared(int object) {
    // Declarations are consumed by Start; once Start has run, a change here would never reach the
    // built vectors, so it throws. Repeated calls on one id update the same Thing, which is
    // created with its defaults on first use.
    if (game != nullptr) {
        throw std::invalid_argument("WorldModel: object " + Number(object) +
                                    " declared after the world was built");
    }
    return things[object];
}

void WorldModel::MakeOpenable(int object, bool open) {
    Thing& thing = Declared(object);
    thing.openable = true;
    thing.open = open;
}

// Lockable implies openable. A locked thing starts closed whatever an earlier MakeOpenable said,
// while an unlocked one keeps its open flag.
void WorldModel::MakeLockable(int object, int key, bool locked) {
    Thing& thing = Declared(object);
    thing.openable = true;
    thing.lockable = true;
    thing.key = key;
    thing.locked = locked;
    thing.open = thing.open && !locked;
}

void WorldModel::MakeContainer(int object) {
    Declared(object).container = true;
}

void WorldModel::MakeSupporter(int object) {
    Declared(object).supporter = true;
}

// The holder is validated only by Check; Start then turns it into the object's location.
void WorldModel::PutIn(int object, int holder) {
    Declared(object).holder = holder;
}

// An empty reply makes Take fall back to the standard TAKE_FIXED message.
void WorldModel::MakeFixed(int object, const std::string& reply) {
    Thing& thing = Declared(object);
    thing.fixed = true;
    thing.fixedReply = reply;
}

void WorldModel::MakeScenery(int object) {
    Declared(object).scenery = true;
}

void WorldModel::MakeLightSource(int object, bool lit) {
    Thing& thing = Declared(object);
    thing.lightSource = true;
    thing.lit = lit;
}

// Throws after Start for the same reason as Declared: Start copies darkness into locationFields.
void WorldModel::MakeDark(int location) {
    if (game != nullptr) {
        throw std::invalid_argument("WorldModel: location " + Number(location) +
                                    " made dark after the world was built");
    }
    darkPlaces.insert(location);
}

// Only the trait is recorded here. Start places the door at `from` and writes the exits in both
// directions, the one from `to` going back along the opposite direction.
void WorldModel::AddDoor(int door, int from, int direction, int to) {
    Thing& thing = Declared(door);
    thing.from = from;
    thing.to = to;
    thing.direction = direction;
}

// Appends one message per problem and throws nothing itself, so every mistake in the declarations
// can be shown at once. It covers ids unknown to the tables, missing keys, holders that hold
// nothing, loops among holders, bad door directions and doors between missing locations.
void WorldModel::Check(const World& tables, std::vector<std::string>& errors) const {
    if (!tables.terms.Contains(terms::OPEN)) {
        errors.push_back(
            "world model: switched on without the standard vocabulary, whose verbs it answers "
            "(call SetupStandardVocabulary first)");
    }
    for (const auto& [id, thing] : things) {
        const std::string object = "world model, object " + Number(id);
        if (!tables.objects.Contains(id)) {
            errors.push_back(object + ": no such object");
        }
        if (thing.lockable && !tables.objects.Contains(thing.key)) {
            errors.push_back(object + ": its key, object " + Number(thing.key) +
                             ", does not exist");
        }
        // Its place inside, -1000 - id, must be a number too.
        if ((thing.container || thing.supporter) && id > std::numeric_limits<int>::max() - 1000) {
            errors.push_back(object + ": holds things, so its id must be at most " +
                             Number(std::numeric_limits<int>::max() - 1000));
        }
        if (thing.holder != 0) {
            const auto holder = things.find(thing.holder);
            if (holder == things.end() ||
                (!holder->second.container && !holder->second.supporter)) {
                errors.push_back(object + ": put in object " + Number(thing.holder) +
                                 ", which is no container or supporter");
            }
            // Walks up through the holders, and an unknown holder ends the walk. A chain still
            // running after MAX_DEPTH + 1 steps is taken for a loop: with A in B and B in A, the
            // walk alternates until depth reaches 65.
            int depth = 0;
            for (int at = thing.holder; at != 0 && depth <= MAX_DEPTH; ++depth) {
                const auto up = things.find(at);
                at = up == things.end() ? 0 : up->second.holder;
            }
            if (depth > MAX_DEPTH) {
                errors.push_back(object + ": its holders hold each other, or nest too deep");
            }
        }
        if (thing.direction != 0) {
            if (!thing.openable) {
                errors.push_back(object + ": a door, but not openable");
            }
            if (!IsDirection(thing.direction)) {
                errors.push_back(object + ": a door in direction " + Number(thing.direction) +
                                 ", which is none (terms::NORTH to DOWN)");
            }
            if (!tables.locations.Contains(thing.from) || !tables.locations.Contains(thing.to)) {
                errors.push_back(object + ": a door between locations " + Number(thing.from) +
                                 " and " + Number(thing.to) + ", not both of which exist");
            }
        }
    }
    for (const int location : darkPlaces) {
        if (!tables.locations.Contains(location)) {
            errors.push_back("world model, location " + Number(location) +
                             ": made dark, but there is no such location");
        }
    }
}

// Binds the game and the tables, then builds entries and objectFields in the order the tables
// iterate their objects, then locationFields, and finally routes doors into the exits. Each
// declared holder is applied by setting the object's location to Inside(holder), overwriting what
// the tables had. After this, declarations throw.
void WorldModel::Start(OrbisGame& playing, World& tables) {
    game = &playing;
    world = &tables;
    // Every undeclared object points at this one default, which declares no trait.
    static const Thing PLAIN;
    std::vector<int> ids;
    for (auto& entry : tables.objects) {
        ids.push_back(entry.first);
        const auto found = things.find(entry.first);
        Entry added;
        added.object = &entry.second;
        // A plain array of object pointers that GatherContents scans for places.
        objectPlaces.push_back(&entry.second);
        added.thing = found == things.end() ? &PLAIN : &found->second;
        const Thing& thing = *added.thing;
        entries.push_back(added);
        // One slot each for open, locked and lit, in the layout WriteState and ReadState use.
        objectFields.insert(objectFields.end(),
                            {thing.open ? 1 : 0, thing.locked ? 1 : 0, thing.lit ? 1 : 0});
        if (thing.lightSource) {
            // Positions of the light sources, so that LightHere scans only these.
            lightSources.push_back(entries.size() - 1);
        }
        if (thing.holder != 0) {
            entry.second.SetLocation(Inside(thing.holder));
        }
    }
    // Search's binary search needs these ids ascending, so the tables must iterate their objects
    // in ascending id; the same holds for locations below.
    objectIndex.Build(ids);
    firstHeld.resize(entries.size());
    nextHeld.resize(entries.size());
    heldMark.resize(entries.size());
    presentHere.resize(entries.size());
    heldHere.resize(entries.size());
    // No place is ever 0: the first gathering finds everything moved.
    gatheredPlaces.assign(entries.size(), 0);
    ids.clear();
    for (const auto& entry : tables.locations) {
        const ObLocation& location = entry.second;
        ids.push_back(entry.first);
        // Six exits, then the darkness flag, per location. Exits start as the tables have them;
        // doors then overwrite their own.
        locationFields.insert(
            locationFields.end(),
            {location.GetNorth(), location.GetSouth(), location.GetEast(), location.GetWest(),
             location.GetUp(), location.GetDown(), darkPlaces.count(entry.first) != 0 ? 1 : 0});
    }
    locationIndex.Build(ids);
    // One door pointer per location and direction, null where no door stands; Go checks it.
    doors.assign(ids.size() * DIRECTIONS, nullptr);
    for (const auto& [id, thing] : things) {
        if (thing.direction == 0) {
            continue;
        }
        ObObject& door = tables.objects.Get(id);
        door.SetLocation(thing.from);
        const int back = Opposite(thing.direction);
        // A door heading NORTH from 3 to 8 sets exit NORTH of 3 to 8 and exit SOUTH of 8 to 3,
        // overriding the tables. LocationAt throws if either location is unknown.
        locationFields[LocationAt(thing.from) * LOCATION_FIELDS + EXIT_FIELDS + thing.direction -
                       1] = thing.to;
        locationFields[LocationAt(thing.to) * LOCATION_FIELDS + EXIT_FIELDS + back - 1] =
            thing.from;
        doors[LocationAt(thing.from) * DIRECTIONS + thing.direction - 1] = &door;
        doors[LocationAt(thing.to) * DIRECTIONS + back - 1] = &door;
    }
}

// --- Lookups.

void WorldModel::IdIndex::Build(const std::vector<int>& ascending) {
    // The ids must be ascending. An empty list, or one starting below 0, gets no direct table.
    ids = ascending;
    direct.clear();
    // A table of every id up to the largest, when that costs no more than a few times the ids.
    if (!ids.empty() && ids.front() >= 0 &&
        static_cast<std::size_t>(ids.back()) < 4 * ids.size() + 4096) {
        // For example, 100 ids with a largest of 3000 qualify, since 3000 < 4 * 100 + 4096, and
        // get a table of 3001 entries, -1 wherever no id is.
        direct.assign(static_cast<std::size_t>(ids.back()) + 1, -1);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            direct[static_cast<std::size_t>(ids[i])] = static_cast<int>(i);
        }
    }
}

// Binary search over the sorted ids: returns the position of `id`, or -1 when it is absent.
int WorldModel::IdIndex::Search(int id) const {
    const auto found = std::lower_bound(ids.begin(), ids.end(), id);
    return found != ids.end() && *found == id ? static_cast<int>(found - ids.begin()) : -1;
}

// Throws for an id the tables did not hold at Start. The result indexes entries, and times
// OBJECT_FIELDS it indexes objectFields.
std::size_t WorldModel::ObjectAt(int object) const {
    const int index = objectIndex.Find(object);
    if (index < 0) {
        throw std::invalid_argument("WorldModel: no object " + Number(object));
    }
    return static_cast<std::size_t>(index);
}

// Throws for an unknown location. The result times LOCATION_FIELDS indexes locationFields, and
// times DIRECTIONS it indexes doors.
std::size_t WorldModel::LocationAt(int location) const {
    const int index = locationIndex.Find(location);
    if (index < 0) {
        throw std::invalid_argument("WorldModel: no location " + Number(location));
    }
    return static_cast<std::size_t>(index);
}

// Builds the definite name, the line saying the object is here, and the contents heading, all
// cached in its Entry. The heading takes the supporter wording only for a supporter that is no
// container.
const WorldModel::Entry& WorldModel::Texts(std::size_t index) {
    Entry& entry = entries[index];
    // A name changes only with the state, so its texts are made once per state seen.
    if (entry.textState != entry.object->GetState()) {
        entry.textState = entry.object->GetState();
        const std::string& name = entry.object->GetShortText();
        entry.definite = DefiniteName(name);
        entry.seen = world->messages.Format(messages::OBJECT_HERE, name);
        entry.inside = world->messages.Format(
            messages::CONTENTS,
            PlaceInOrOn(entry.definite, entry.thing->supporter && !entry.thing->container));
    }
    return entry;
}

bool WorldModel::IsOpen(int object) const {
    return OpenAt(ObjectAt(object));
}

void WorldModel::SetOpen(int object, bool open) {
    objectFields[ObjectAt(object) * OBJECT_FIELDS + OPEN_FIELD] = open ? 1 : 0;
}

bool WorldModel::IsLocked(int object) const {
    return objectFields[ObjectAt(object) * OBJECT_FIELDS + LOCKED_FIELD] != 0;
}

void WorldModel::SetLocked(int object, bool locked) {
    objectFields[ObjectAt(object) * OBJECT_FIELDS + LOCKED_FIELD] = locked ? 1 : 0;
}

bool WorldModel::IsLit(int object) const {
    return objectFields[ObjectAt(object) * OBJECT_FIELDS + LIT_FIELD] != 0;
}

void WorldModel::SetLit(int object, bool lit) {
    objectFields[ObjectAt(object) * OBJECT_FIELDS + LIT_FIELD] = lit ? 1 : 0;
}

// Returns 0 unless the object lies in a holder. No trait of the holder is checked here.
int WorldModel::HolderOf(int object) const {
    return HolderIn(entries[ObjectAt(object)].object->GetLocation());
}

// Both ids must be known objects, or ObjectAt throws, and the holder must be a container or
// supporter. No check against putting a thing inside itself is made here.
void WorldModel::MoveInto(int object, int holder) {
    const Thing& thing = *entries[ObjectAt(holder)].thing;
    if (!thing.container && !thing.supporter) {
        throw std::invalid_argument("WorldModel: object " + Number(holder) +
                                    " is no container or supporter");
    }
    entries[ObjectAt(object)].object->SetLocation(Inside(holder));
}

bool WorldModel::IsDark(int location) const {
    return locationFields[LocationAt(location) * LOCATION_FIELDS + DARK_FIELD] != 0;
}

void WorldModel::SetDark(int location, bool dark) {
    locationFields[LocationAt(location) * LOCATION_FIELDS + DARK_FIELD] = dark ? 1 : 0;
}

// 0 means no exit. A direction's slot is EXIT_FIELDS + direction - 1 within the location's fields.
int WorldModel::Exit(int location, int direction) const {
    if (!IsDirection(direction)) {
        throw std::invalid_argument("WorldModel: no direction " + Number(direction));
    }
    return locationFields[LocationAt(location) * LOCATION_FIELDS + EXIT_FIELDS + direction - 1];
}

void WorldModel::SetExit(int location, int direction, int target) {
    if (!IsDirection(direction)) {
        throw std::invalid_argument("WorldModel: no direction " + Number(direction));
    }
    // A nonzero target is checked only for existence: LocationAt throws if it is unknown, and its
    // result is unused. A target of 0 removes the exit.
    if (target != 0) {
        LocationAt(target);
    }
    locationFields[LocationAt(location) * LOCATION_FIELDS + EXIT_FIELDS + direction - 1] = target;
}

// --- Reach and light.

int WorldModel::Root(std::size_t index) const {
    // Climbs from the object through its holders and returns the outermost holder's location. It
    // returns 0 when a closed openable container on the way hides the object, and NOWHERE when a
    // holder is unknown or the climb passes MAX_DEPTH. For a coin in open box 5 lying at 12, the
    // result is 12; with the box closed, it is 0.
    int where = entries[index].object->GetLocation();
    for (int depth = 0; depth <= MAX_DEPTH; ++depth) {
        const int holder = HolderIn(where);
        if (holder == 0) {
            return where;
        }
        const int at = objectIndex.Find(holder);
        if (at < 0) {
            return NOWHERE;
        }
        const Thing& thing = *entries[static_cast<std::size_t>(at)].thing;
        // Only an openable container can hide things; a supporter, or a container that cannot be
        // opened, shows through.
        if (thing.container && thing.openable && !OpenAt(static_cast<std::size_t>(at))) {
            return 0;
        }
        where = entries[static_cast<std::size_t>(at)].object->GetLocation();
    }
    return NOWHERE;
}

bool WorldModel::LightHere() const {
    const int here = game->GetCurrentLocation();
    // A lit source gives light when its root is CARRIED, even inside open holders, or when it is
    // in the current location and not shut in a closed container.
    for (const std::size_t index : lightSources) {
        if (objectFields[index * OBJECT_FIELDS + LIT_FIELD] == 0) {
            continue;
        }
        const int root = Root(index);
        if (root == CARRIED || root == here) {
            return true;
        }
    }
    return false;
}

// Darkness needs both the location's flag and the absence of light from LightHere.
bool WorldModel::DarkHere() const {
    return IsDark(game->GetCurrentLocation()) && !LightHere();
}

// A door is in reach from either of its two locations, and a carried thing always is, even in the
// dark. Anything else is in reach only when its root is here and there is light. Unknown objects
// are out of reach.
bool WorldModel::InReach(const ObObject& object) const {
    const int index = objectIndex.Find(object.GetID());
    if (index < 0) {
        return false;
    }
    const int here = game->GetCurrentLocation();
    const Thing& thing = *entries[static_cast<std::size_t>(index)].thing;
    if (thing.direction != 0) {
        return (here == thing.from || here == thing.to) && !DarkHere();
    }
    const int root = Root(static_cast<std::size_t>(index));
    return root == CARRIED || (root == here && !DarkHere());
}

// Unlike the overload taking an object, this one throws for an unknown id.
bool WorldModel::InReach(int object) const {
    return InReach(*entries[ObjectAt(object)].object);
}

// Scenery and doors are left out of lists. The object must be known, or ObjectAt throws.
bool WorldModel::Listed(const ObObject& object) const {
    const Thing& thing = *entries[ObjectAt(object.GetID())].thing;
    return !thing.scenery && thing.direction == 0;
}

// --- What the player sees.

void WorldModel::Say(messages::Id id) const {
    game->GetIO()->Print(world->messages.Text(id));
}

// Formats into the member `line`, reusing its storage, with the object's definite name.
void WorldModel::Say(messages::Id id, const ObObject& object) {
    world->messages.FormatTo(id, Texts(ObjectAt(object.GetID())).definite, line);
    game->GetIO()->Print(line);
}

// Maintains presentHere, which holds the positions of the objects lying in the current location
// (presentCount of them). It also keeps, for each holder, a list threaded through firstHeld and
// nextHeld of what that holder directly holds. The lists are rebuilt only when the location, or
// some object's place, differs from the gatheredPlaces snapshot, which is updated during the
// comparison.
void WorldModel::GatherContents() {
    const int here = game->GetCurrentLocation();
    const std::size_t count = objectPlaces.size();
    const ObObject* const* const places = objectPlaces.data();
    int* const before = gatheredPlaces.data();
    // Most turns move nothing: then the lists of the turn before still hold, and a look at each
    // object's place is all it takes to know.
    bool moved = here != gatheredHere;
    for (std::size_t i = 0; i < count; ++i) {
        const int where = places[i]->GetLocation();
        if (where != before[i]) {
            before[i] = where;
            moved = true;
        }
    }
    if (!moved) {
        return;
    }
    gatheredHere = here;
    // A new mark empties every list at once, however many there were.
    ++mark;
    std::size_t* const inPlace = presentHere.data();
    std::size_t* const held = heldHere.data();
    std::size_t found = 0;
    std::size_t holding = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (before[i] == here) {
            inPlace[found++] = i;
        } else if (before[i] <= Inside(1)) {
            held[holding++] = i;
        }
    }
    presentCount = found;
    // Backwards, so that each list comes out in ascending id.
    while (holding-- > 0) {
        const std::size_t i = held[holding];
        const int at = objectIndex.Find(HolderIn(before[i]));
        // A holder that is not a known object leaves its contents out of every list.
        if (at < 0) {
            continue;
        }
        const auto holder = static_cast<std::size_t>(at);
        // First visit to this holder under the current mark, so its old list from an earlier
        // gathering is dropped.
        if (heldMark[holder] != mark) {
            heldMark[holder] = mark;
            firstHeld[holder] = -1;
        }
        // Prepending while walking downward keeps the order: positions 2 and 7 in holder 4 end up
        // as the list 2, then 7.
        nextHeld[i] = firstHeld[holder];
        firstHeld[holder] = static_cast<int>(i);
    }
}

// A holder not touched under the current mark holds nothing. Returns a position in entries, or -1,
// and is meaningful only after GatherContents.
int WorldModel::FirstHeld(std::size_t holder) const {
    return heldMark[holder] == mark ? firstHeld[holder] : -1;
}

// Contents show only on supporters, and on containers that are open or cannot be opened, and only
// when something is held. Scenery and doors count as held here, although ListContents does not
// name them.
bool WorldModel::ShowsContents(std::size_t holder) const {
    const Thing& thing = *entries[holder].thing;
    if (!thing.supporter && !thing.container) {
        return false;
    }
    if (thing.container && thing.openable && !OpenAt(holder)) {
        return false;
    }
    return FirstHeld(holder) >= 0;
}

void WorldModel::ListContents(std::size_t holder) {
    if (!ShowsContents(holder)) {
        return;
    }
    // The line is made again only when what it lists, or how any of it looks, has changed: the
    // holder's state, then each thing listed with its state.
    listed.clear();
    listed.push_back(static_cast<std::size_t>(entries[holder].object->GetState()));
    for (int at = FirstHeld(holder); at >= 0; at = nextHeld[static_cast<std::size_t>(at)]) {
        const Entry& entry = entries[static_cast<std::size_t>(at)];
        if (!entry.thing->scenery && entry.thing->direction == 0) {
            listed.push_back(static_cast<std::size_t>(at));
            listed.push_back(static_cast<std::size_t>(entry.object->GetState()));
        }
    }
    Entry& entry = entries[holder];
    // The cached text is rebuilt only when this key differs from the one it was last built from.
    if (listed.size() > 1 && listed != entry.contentsKey) {
        std::string& text = entry.contents;
        text = Texts(holder).inside;
        // listed holds the holder's state followed by pairs of position and state, so size / 2 is
        // the number of things named. Two things give size 5 and count 2, and the line reads:
        // heading, first, " e ", second, ".\n".
        const std::size_t count = listed.size() / 2;
        for (std::size_t i = 0; i < count; ++i) {
            text += i == 0 ? "" : i + 1 == count ? " e " : ", ";
            text += entries[listed[1 + 2 * i]].object->GetShortText();
        }
        text += ".\n";
        entry.contentsKey = listed;
    }
    if (listed.size() > 1) {
        game->GetIO()->Print(entry.contents);
    }
    // Nested contents follow for each held thing, scenery and doors included, whether or not this
    // line named it. A closed container prints nothing here.
    for (int at = FirstHeld(holder); at >= 0; at = nextHeld[static_cast<std::size_t>(at)]) {
        ListContents(static_cast<std::size_t>(at));
    }
}

// Nothing is listed in the dark. Otherwise each object here gets its "here" line, unless it is
// scenery or a door, and then its contents, so a scenery table still shows what lies on it.
void WorldModel::ListObjects() {
    if (DarkHere()) {
        return;
    }
    GatherContents();
    for (std::size_t k = 0; k < presentCount; ++k) {
        const std::size_t i = presentHere[k];
        const Entry& entry = entries[i];
        if (!entry.thing->scenery && entry.thing->direction == 0) {
            game->GetIO()->Print(Texts(i).seen);
        }
        ListContents(i);
    }
}

// --- Movement.

void WorldModel::Go(int direction) {
    const int here = game->GetCurrentLocation();
    // Exit throws for a term that is no direction.
    const int target = Exit(here, direction);
    if (target == 0) {
        Say(messages::NO_EXIT);
        return;
    }
    // A door on the chosen exit must be open; only openness is checked, not the lock.
    const ObObject* const door = doors[LocationAt(here) * DIRECTIONS + direction - 1];
    if (door != nullptr && !IsOpen(door->GetID())) {
        Say(messages::OPEN_FIRST, *door);
        return;
    }
    game->MoveTo(target);
}

// --- The verbs.

ObObject* WorldModel::ObjectOf(const std::vector<int>& command, std::size_t at) const {
    // Null when the command ends before `at` or when the game finds no object for the term.
    return at < command.size() ? game->FindObject(command[at]) : nullptr;
}

// Returns true when it has answered and false to leave the answer to the standard replies. command
// holds the verb term first, then up to two object terms. The first argument is unused.
bool WorldModel::RunCommand(int, const std::vector<int>& command) {
    using namespace terms;
    const int verb = command.front();
    ObObject* const first = ObjectOf(command, 1);
    ObObject* const second = ObjectOf(command, 2);
    const std::size_t size = command.size();
    // LOOK in the dark is answered before any object is looked up: DARK_HERE for the bare verb,
    // TOO_DARK when an object is named.
    if (verb == LOOK && DarkHere()) {
        Say(size == 1 ? messages::DARK_HERE : messages::TOO_DARK);
        return true;
    }
    // Whatever names something the command cannot use is left to the standard replies.
    if ((size > 1 && first == nullptr) || (size > 2 && second == nullptr)) {
        return false;
    }
    switch (verb) {
        case LOOK:
            return size == 2 && Examine(*first);
        case INVENTORY:
            return size == 1 && Inventory();
        case TAKE:
        case REMOVE:
            if (size == 1) {
                if (verb == TAKE) {
                    return false;
                }
                Say(messages::REMOVE_NOTHING);
                return true;
            }
            // A plain take of a loose, listed, unfixed object goes to the standard reply. Things
            // in holders, fixed things, scenery and doors come to Take instead, and a third term
            // names where to take from.
            if (size == 2 && verb == TAKE && HolderIn(first->GetLocation()) == 0 &&
                !ThingOf(first->GetID()).fixed && Listed(*first)) {
                return false;
            }
            Take(*first, second);
            return true;
        case PUT:
        case DROP:
            // DROP is answered here only when a holder is named, and then it is handled as PUT.
            if (size == 1) {
                if (verb == DROP) {
                    return false;
                }
                Say(messages::PUT_NOTHING);
            } else if (size == 2) {
                if (verb == DROP) {
                    return false;
                }
                Say(messages::PUT_WHERE);
            } else {
                Put(*first, *second);
            }
            return true;
        case OPEN:
            // Opening something not declared openable is left to the standard replies, unlike
            // CLOSE, which is answered here.
            if (size == 1 || !ThingOf(first->GetID()).openable) {
                return false;
            }
            Open(*first, second);
            return true;
        case CLOSE:
            if (size == 1) {
                Say(messages::CLOSE_NOTHING);
            } else if (!ThingOf(first->GetID()).openable) {
                Say(messages::NOT_CLOSABLE);
            } else {
                Close(*first, second);
            }
            return true;
        case UNLOCK:
        case LOCK:
            if (size == 1) {
                Say(verb == UNLOCK ? messages::UNLOCK_NOTHING : messages::LOCK_NOTHING);
            } else if (!ThingOf(first->GetID()).lockable) {
                Say(messages::NO_LOCK);
            } else if (size == 2) {
                Say(verb == UNLOCK ? messages::UNLOCK_WITH_WHAT : messages::LOCK_WITH_WHAT, *first);
            } else if (verb == UNLOCK) {
                Unlock(*first, *second);
            } else {
                Lock(*first, *second);
            }
            return true;
        case LIGHT:
        case EXTINGUISH:
            if (size == 1) {
                Say(verb == LIGHT ? messages::LIGHT_NOTHING : messages::EXTINGUISH_NOTHING);
            } else {
                Light(*first, verb == LIGHT);
            }
            return true;
        default:
            return false;
    }
}

// Only containers and supporters get this fuller look; anything else returns false so the standard
// reply answers. After the long text comes either a note that a closed container hides its
// contents, or the contents gathered fresh, or a note that there are none.
bool WorldModel::Examine(ObObject& object) {
    const Thing& thing = ThingOf(object.GetID());
    if (!thing.container && !thing.supporter) {
        return false;
    }
    const std::string& text = object.GetLongText();
    if (text.empty()) {
        Say(messages::NOTHING_SPECIAL_SEEN);
    } else {
        game->GetIO()->Print(text);
        game->GetIO()->NewLine();
    }
    if (thing.container && thing.openable && !IsOpen(object.GetID())) {
        Say(messages::LOOK_INSIDE_CLOSED, object);
        return true;
    }
    const std::size_t index = ObjectAt(object.GetID());
    GatherContents();
    if (ShowsContents(index)) {
        ListContents(index);
    } else {
        Say(thing.container ? messages::NOTHING_INSIDE : messages::NOTHING_ON_TOP);
    }
    return true;
}

bool WorldModel::Inventory() {
    // Only what the player carries in or on things needs more than the standard list.
    GatherContents();
    std::vector<std::size_t> carried;
    bool holding = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].object->GetLocation() == CARRIED) {
            carried.push_back(i);
            // holding turns true once any carried thing shows contents. Without one, the standard
            // inventory is enough and false is returned.
            holding = holding || ShowsContents(i);
        }
    }
    if (!holding) {
        return false;
    }
    Say(messages::INVENTORY);
    // Carried things come in entries order, each followed by its nested contents.
    for (const std::size_t index : carried) {
        game->GetIO()->Print(world->messages.Format(messages::INVENTORY_ITEM,
                                                    entries[index].object->GetShortText()));
        ListContents(index);
    }
    return true;
}

// Checks run in this order: a named source must be the direct holder, then the object must not
// already be carried, then the model's own fixed, scenery and door traits apply with their reply,
// then the object's own fixed flag. On success the object is carried and leaves any holder.
void WorldModel::Take(ObObject& object, ObObject* from) {
    const Thing& thing = ThingOf(object.GetID());
    if (from != nullptr && HolderIn(object.GetLocation()) != from->GetID()) {
        Say(messages::NOT_IN_THERE);
        return;
    }
    if (object.GetLocation() == CARRIED) {
        Say(messages::ALREADY_CARRIED);
        return;
    }
    if (thing.fixed || thing.scenery || thing.direction != 0) {
        if (!thing.fixedReply.empty()) {
            game->GetIO()->Print(thing.fixedReply);
            game->GetIO()->NewLine();
        } else {
            Say(messages::TAKE_FIXED);
        }
        return;
    }
    if (object.IsFixed()) {
        Say(messages::TAKE_FIXED);
        return;
    }
    object.SetLocation(CARRIED);
    Say(messages::TAKEN);
}

void WorldModel::Put(ObObject& object, ObObject& holder) {
    const Thing& thing = ThingOf(holder.GetID());
    if (object.GetLocation() != CARRIED) {
        Say(messages::NOT_CARRIED);
        return;
    }
    if (!thing.container && !thing.supporter) {
        Say(messages::NOT_A_HOLDER);
        return;
    }
    // Nothing goes into itself, or into what it holds.
    for (int at = holder.GetID(), depth = 0; at != 0 && depth <= MAX_DEPTH; ++depth) {
        if (at == object.GetID()) {
            Say(messages::PUT_IN_ITSELF);
            return;
        }
        at = HolderIn(entries[ObjectAt(at)].object->GetLocation());
    }
    if (thing.container && thing.openable && !IsOpen(holder.GetID())) {
        Say(messages::OPEN_FIRST, holder);
        return;
    }
    object.SetLocation(Inside(holder.GetID()));
    Say(messages::PUT_DONE);
}

// A locked object named with a key is unlocked first, and Unlock's own message explains any
// failure. Once opened, its contents are gathered and listed at once; for a non-holder nothing
// prints.
void WorldModel::Open(ObObject& object, ObObject* key) {
    const int id = object.GetID();
    if (IsOpen(id)) {
        Say(messages::ALREADY_OPEN, object);
        return;
    }
    if (IsLocked(id)) {
        if (key == nullptr) {
            Say(messages::OPEN_LOCKED, object);
            return;
        }
        if (!Unlock(object, *key)) {
            return;
        }
    }
    SetOpen(id, true);
    Say(messages::OPENED, object);
    GatherContents();
    ListContents(ObjectAt(id));
}

// With a key, closing goes on to locking. A closed object skips ALREADY_CLOSED and is locked
// directly, while an open one is closed and then locked. If it has no lock, NO_LOCK follows.
void WorldModel::Close(ObObject& object, ObObject* key) {
    const int id = object.GetID();
    if (!IsOpen(id)) {
        if (key == nullptr) {
            Say(messages::ALREADY_CLOSED, object);
            return;
        }
    } else {
        SetOpen(id, false);
        Say(messages::CLOSED, object);
    }
    if (key != nullptr) {
        if (!ThingOf(id).lockable) {
            Say(messages::NO_LOCK);
        } else {
            Lock(object, *key);
        }
    }
}

// Returns whether the object is now unlocked, which Open needs in order to decide whether to
// continue. The key must be carried and must be the declared one.
bool WorldModel::Unlock(ObObject& object, ObObject& key) {
    const Thing& thing = ThingOf(object.GetID());
    if (!thing.lockable) {
        Say(messages::NO_LOCK);
        return false;
    }
    if (!IsLocked(object.GetID())) {
        Say(messages::NOT_LOCKED);
        return false;
    }
    if (key.GetLocation() != CARRIED) {
        Say(messages::NOT_CARRIED);
        return false;
    }
    if (key.GetID() != thing.key) {
        Say(messages::WRONG_KEY, key);
        return false;
    }
    SetLocked(object.GetID(), false);
    Say(messages::UNLOCKED, object);
    return true;
}

// Callers check lockable first, as RunCommand and Close do. The object must be closed, and the
// carried key must be the declared one.
void WorldModel::Lock(ObObject& object, ObObject& key) {
    const Thing& thing = ThingOf(object.GetID());
    if (IsLocked(object.GetID())) {
        Say(messages::ALREADY_LOCKED);
    } else if (IsOpen(object.GetID())) {
        Say(messages::CLOSE_FIRST, object);
    } else if (key.GetLocation() != CARRIED) {
        Say(messages::NOT_CARRIED);
    } else if (key.GetID() != thing.key) {
        Say(messages::WRONG_KEY, key);
    } else {
        SetLocked(object.GetID(), true);
        Say(messages::LOCKED, object);
    }
}

// Only declared light sources change; the flag set here is what LightHere reads.
void WorldModel::Light(ObObject& object, bool lit) {
    const Thing& thing = ThingOf(object.GetID());
    if (!thing.lightSource) {
        Say(lit ? messages::NOT_LIGHTABLE : messages::NOT_EXTINGUISHABLE);
    } else if (IsLit(object.GetID()) == lit) {
        Say(lit ? messages::ALREADY_LIT : messages::ALREADY_OFF, object);
    } else {
        SetLit(object.GetID(), lit);
        Say(lit ? messages::LIT : messages::EXTINGUISHED, object);
    }
}

// --- Saved games.

void WorldModel::WriteState(std::ostream& out) const {
    // Writes the object count, then one line per object with open, locked and lit, then the
    // location count and one line per location with six exits and darkness. Objects' places are
    // not written here.
    containers_detail::WriteCount(out, entries.size());
    for (std::size_t i = 0; i < objectFields.size(); i += OBJECT_FIELDS) {
        Ludo::WriteNumberLine(out, {objectFields[i], objectFields[i + 1], objectFields[i + 2]});
    }
    containers_detail::WriteCount(out, locationFields.size() / LOCATION_FIELDS);
    for (std::size_t i = 0; i < locationFields.size(); i += LOCATION_FIELDS) {
        const int* const f = &locationFields[i];
        Ludo::WriteNumberLine(out, {f[0], f[1], f[2], f[3], f[4], f[5], f[6]});
    }
}

void WorldModel::ReadState(std::istream& in) {
    // ReadCount is handed the count this world holds. Values are stored as they are read, so a
    // throw leaves the fields partly replaced.
    containers_detail::ReadCount(in, entries.size());
    for (std::size_t i = 0; i < objectFields.size(); i += OBJECT_FIELDS) {
        ReadNumbers(in, &objectFields[i], OBJECT_FIELDS);
        if (!IsFlag(objectFields[i]) || !IsFlag(objectFields[i + 1]) ||
            !IsFlag(objectFields[i + 2])) {
            throw std::invalid_argument("Saved state: a world model flag is neither 0 nor 1");
        }
    }
    containers_detail::ReadCount(in, locationFields.size() / LOCATION_FIELDS);
    for (std::size_t i = 0; i < locationFields.size(); i += LOCATION_FIELDS) {
        ReadNumbers(in, &locationFields[i], LOCATION_FIELDS);
        // The first six numbers of each location line are checked as exits: each is 0 or names a
        // known location.
        for (std::size_t exit = 0; exit < DIRECTIONS; ++exit) {
            const int target = locationFields[i + exit];
            if (target != 0 && locationIndex.Find(target) < 0) {
                throw std::invalid_argument("Saved state: an exit to no location");
            }
        }
        if (!IsFlag(locationFields[i + DARK_FIELD])) {
            throw std::invalid_argument("Saved state: a darkness flag is neither 0 nor 1");
        }
    }
    // Whatever is in something must be in a holder, and never, however deep, in itself.
    for (const Entry& entry : entries) {
        // Runs on the places the objects have when this is called, since those are not part of
        // these lines. An unknown holder, a holder that is no container or supporter, or a chain
        // deeper than MAX_DEPTH throws.
        int depth = 0;
        for (int holder = HolderIn(entry.object->GetLocation()); holder != 0; ++depth) {
            const int at = objectIndex.Find(holder);
            const Thing* const thing =
                at < 0 ? nullptr : entries[static_cast<std::size_t>(at)].thing;
            if (depth > MAX_DEPTH || thing == nullptr || (!thing->container && !thing->supporter)) {
                throw std::invalid_argument("Saved state: an object in no holder, or in itself");
            }
            holder = HolderIn(entries[static_cast<std::size_t>(at)].object->GetLocation());
        }
    }
}

// Two runs over the state vectors' storage, objects first, then locations. Their sizes are set at
// Start and nothing here changes them afterwards.
std::vector<WorldLayer::FieldRun> WorldModel::Fields() {
    return {{objectFields.data(), objectFields.size()},
            {locationFields.data(), locationFields.size()}};
}

}  // namespace ternorbis
