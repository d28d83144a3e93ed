#pragma once

#include <list>
#include <string>

#include <ternorbis/engine/Entities.h>

namespace ternorbis {

// Turns a text into the words the vocabulary compares: accented vowels become the vowel and an
// apostrophe, as in typed text, punctuation becomes blanks, ASCII letters are upper-cased, and
// the text is split at runs of white space. Other bytes above 127 are kept as they are.
std::list<std::string> NormaliseWords(const std::string& text);

// A vocabulary term: an id and its synonyms, normalised. A term whose id equals an object's
// id names that object.
class ObTerm : public ObEntity {
public:
    // Throws std::invalid_argument if `id` is 0 or less.
    ObTerm(int id, const std::string& text);

    const std::list<std::string>& GetWords() const { return words; }
    // Appends the words of `text` after the existing ones.
    void AddWords(const std::string& text);

private:
    std::list<std::string> words;
};

}  // namespace ternorbis
