/*
 * Checks a world just built and collects every problem as one line instead of stopping at the
 * first. FindWorldErrors checks exits, object places, object terms, starting states and words.
 * FindActionErrors checks the ids named by each action table. CheckWorld runs the world checks,
 * then each action table, then the world layer's own checks, and throws a single WorldError
 * listing all lines only when at least one was found.
 */
#include <ternorbis/engine/WorldChecks.h>

#include <cstddef>
#include <iterator>
#include <string>

#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>
#include <ternorbis/engine/World.h>
#include <ternorbis/engine/WorldError.h>
#include <ternorbis/engine/WorldLayer.h>

namespace ternorbis {

namespace {

// The names of the standard terms, in the order of their ids.
const char* const STANDARD_TERM_NAMES[] = {"NORTH",       "SOUTH",     "EAST",
                                           "WEST",        "UP",        "DOWN",
                                           "GO",          "TAKE",      "DROP",
                                           "LOOK",        "INVENTORY", "LOAD",
                                           "SAVE",        "QUIT",      "RESTART",
                                           "GIVE",        "OPEN",      "WAIT",
                                           "SLEEP",       "TALK",      "JUMP",
                                           "SHOUT",       "SING",      "FLEE",
                                           "SWEAR",       "INSULT",    "INSULT_NARRATOR",
                                           "KILL",        "ATTACK",    "KILL_ONESELF",
                                           "USE",         "RUN",       "EAT",
                                           "DRINK",       "MOVE",      "PULL",
                                           "PUSH",        "GO_OUT",    "GO_IN",
                                           "INSTRUCTIONS"};
// TermName reads entry id - 1. The assert keeps this table the same length as the standard ids
// below FIRST_GAME_TERM, so that index stays inside it.
static_assert(std::size(STANDARD_TERM_NAMES) == terms::FIRST_GAME_TERM - 1,
              "every standard term has its name");

std::string Number(int id) {
    return std::to_string(id);
}

std::string TermName(int id, bool standardTerms) {
    std::string name = "term " + Number(id);
    // Example: when 8 lies in the standard range, TermName(8, true) reads entry 7 and gives "term
    // 8 (the standard TAKE)". With standardTerms false, it gives just "term 8".
    if (standardTerms && id >= terms::NORTH && id < terms::FIRST_GAME_TERM) {
        name += std::string(" (the standard ") + STANDARD_TERM_NAMES[id - 1] + ")";
    }
    return name;
}

// Whether a typed word could match `word`: the parser reads only ASCII letters and digits.
bool Typable(const std::string& word) {
    // Only bytes above 127 fail. An empty word, or one with punctuation, passes.
    for (const char c : word) {
        if (static_cast<unsigned char>(c) > 127) {
            return false;
        }
    }
    return true;
}

std::string Untypable(const std::string& word, const std::string& owner) {
    return "word \"" + word + "\" of " + owner +
           ": no typed word can match it, as it is neither 7-bit ASCII nor an accented vowel";
}

void CheckExits(const World& world, std::vector<std::string>& errors) {
    static const char* const DIRECTIONS[] = {"north", "south", "east", "west", "up", "down"};
    for (const auto& entry : world.locations) {
        const ObLocation& location = entry.second;
        // The exits are listed in the same order as DIRECTIONS, so index i names the direction in
        // the message. An exit of 0 means there is no exit and is not checked.
        const int exits[] = {location.GetNorth(), location.GetSouth(), location.GetEast(),
                             location.GetWest(),  location.GetUp(),    location.GetDown()};
        for (std::size_t i = 0; i < std::size(exits); ++i) {
            if (exits[i] != 0 && !world.locations.Contains(exits[i])) {
                errors.push_back("location " + Number(entry.first) + ": the exit " + DIRECTIONS[i] +
                                 " leads to location " + Number(exits[i]) +
                                 ", which does not exist");
            }
        }
    }
}

void CheckObjects(const World& world, std::vector<std::string>& errors) {
    for (const auto& entry : world.objects) {
        const int place = entry.second.GetLocation();
        const std::string object = "object " + Number(entry.first);
        // CARRIED and NOWHERE are accepted as places alongside real locations.
        if (place != CARRIED && place != NOWHERE && !world.locations.Contains(place)) {
            errors.push_back(object + ": placed in location " + Number(place) +
                             ", which does not exist (a location, CARRIED or NOWHERE)");
        }
        // An object is named for the parser by the term with the same id as the object, so every
        // object id must also be a term id.
        if (!world.terms.Contains(entry.first)) {
            errors.push_back(object + ": no term " + Number(entry.first) +
                             ", the one with its id, names it for the parser");
        }
    }
    for (const auto& [object, state] : world.startingStates) {
        if (!world.objects.Get(object).HasState(state)) {
            errors.push_back("object " + Number(object) + ": starts in state " + Number(state) +
                             ", which it does not have");
        }
    }
}

void CheckWords(const World& world, bool standardTerms, const std::vector<WordClash>& clashes,
                std::vector<std::string>& errors) {
    for (const WordClash& clash : clashes) {
        const std::string term = TermName(clash.second, standardTerms);
        // Example: "LAMP" in terms 50 and 60 gives: word "LAMP": in term 50 and in term 60. If
        // both ids are the same, it reads "twice in term 50".
        errors.push_back("word \"" + clash.word + "\": " +
                         (clash.first == clash.second
                              ? "twice in " + term
                              : "in " + TermName(clash.first, standardTerms) + " and in " + term));
    }
    for (const auto& entry : world.terms) {
        for (const std::string& word : entry.second.GetWords()) {
            if (!Typable(word)) {
                errors.push_back(Untypable(word, TermName(entry.first, standardTerms)));
            }
        }
    }
    for (const std::string& word : world.ignorableWords) {
        if (!Typable(word)) {
            errors.push_back(Untypable(word, "the ignorable words"));
        }
    }
    for (const ObScenery& place : world.scenery) {
        for (const std::string& word : place.words) {
            if (!Typable(word)) {
                errors.push_back(
                    Untypable(word, "the scenery of location " + Number(place.location)));
            }
        }
    }
}

std::string Describe(const ActionIds& ids) {
    std::string text = "at ";
    // Example: location ANYWHERE with terms {8, ANY_TERM} gives "at ANYWHERE, terms 8 ANY_TERM".
    text += ids.location == ANYWHERE ? "ANYWHERE" : Number(ids.location);
    text += ", terms";
    for (const int term : *ids.terms) {
        text += ' ';
        text += term == ANY_TERM ? "ANY_TERM" : Number(term);
    }
    return text;
}

}  // namespace

WorldError::WorldError(const std::vector<std::string>& errors)
    : std::invalid_argument([&errors] {
          // The message is built in a lambda because the std::invalid_argument base must receive
          // it in the initializer list. Example: two errors give "The world has 2 errors:"
          // followed by each error on its own line.
          std::string text = "The world has " + Number(static_cast<int>(errors.size())) +
                             (errors.size() == 1 ? " error:" : " errors:");
          for (const std::string& error : errors) {
              text += "\n" + error;
          }
          return text;
      }()) {}

std::vector<std::string> FindWorldErrors(const World& world, bool standardTerms,
                                         const std::vector<WordClash>& clashes) {
    std::vector<std::string> errors;
    CheckExits(world, errors);
    CheckObjects(world, errors);
    CheckWords(world, standardTerms, clashes, errors);
    return errors;
}

void FindActionErrors(const World& world, const std::string& name,
                      const std::vector<ActionIds>& table, std::vector<std::string>& errors) {
    // Only entries without a timer are counted. For a table of [timer 3 handler, action, action],
    // the two actions are numbered 1 and 2.
    int action = 0;
    for (const ActionIds& ids : table) {
        if (ids.timer != 0) {
            // For a timer handler, only its timer id is checked. Its location and terms are
            // skipped.
            if (!world.timers.Contains(ids.timer)) {
                errors.push_back(name + ", handler of timer " + Number(ids.timer) + ": no timer " +
                                 Number(ids.timer));
            }
            continue;
        }
        ++action;
        // The location text is built only when an error is actually reported for this action.
        const auto where = [&] {
            return name + ", action " + Number(action) + " (" + Describe(ids) + ")";
        };
        if (ids.location != ANYWHERE && !world.locations.Contains(ids.location)) {
            errors.push_back(where() + ": no location " + Number(ids.location));
        }
        for (const int term : *ids.terms) {
            if (term != ANY_TERM && !world.terms.Contains(term)) {
                errors.push_back(where() + ": no term " + Number(term));
            }
        }
    }
}

void OrbisGame::CheckWorld(const std::vector<WordClash>& clashes) const {
    // The error lines come in a fixed order: the world, the standard actions, the game's actions,
    // each checked table, then the world layer.
    std::vector<std::string> errors = FindWorldErrors(*worldTables, standardVocabulary, clashes);
    FindActionErrors(*worldTables, "the standard actions", standardActions.Ids(), errors);
    FindActionErrors(*worldTables, "the game's actions", ownActions.Ids(), errors);
    for (const CheckedTable& table : checkedTables) {
        FindActionErrors(*worldTables, table.name, table.ids(), errors);
    }
    if (worldLayer != nullptr) {
        worldLayer->Check(*worldTables, errors);
    }
    if (!errors.empty()) {
        throw WorldError(errors);
    }
}

}  // namespace ternorbis
