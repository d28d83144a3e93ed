#pragma once

#include <string>
#include <vector>

#include <ternorbis/engine/Actions.h>

namespace ternorbis {

struct World;

// A word found in a second term, or twice in one, while the lexicon was made.
struct WordClash {
    std::string word;
    int first;   // the term that had it first
    int second;  // the term that has it again
};

// The errors of a world just built, one line each: exits and object places that lead nowhere,
// objects without their term or the state they start in, the words of `clashes`, words that no
// typed word can match. With `standardTerms`, the terms of the standard vocabulary are called
// by their names.
std::vector<std::string> FindWorldErrors(const World& world, bool standardTerms,
                                         const std::vector<WordClash>& clashes);

// Appends to `errors` a line for every id of `table`, the action table called `name`, that
// `world` lacks.
void FindActionErrors(const World& world, const std::string& name,
                      const std::vector<ActionIds>& table, std::vector<std::string>& errors);

}  // namespace ternorbis
