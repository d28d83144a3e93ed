#pragma once

#include <list>
#include <string>

namespace ternorbis {

// A noun that a location's texts name without it being an object (a fresco, a corner, the
// stairs): its words are understood in that location alone, after the verb. Examining it shows
// `reply`, or a standard line when the reply is empty; other verbs get their standard answers.
struct ObScenery {
    int location = 0;
    std::list<std::string> words;  // normalised as the vocabulary's words are
    std::string reply;
};

// In a command, the scenery registered k-th, counting from 0, is the term SCENERY_TERM - k:
// below every other id, so that in an action's pattern only ANY_TERM matches it.
constexpr int SCENERY_TERM = -100;
inline bool IsSceneryTerm(int term) {
    return term <= SCENERY_TERM;
}

}  // namespace ternorbis
