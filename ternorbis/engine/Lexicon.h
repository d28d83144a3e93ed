#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <ternorbis/engine/Entities.h>

namespace ternorbis {

// What the parser knows of one word, all found with a single lookup.
struct WordInfo {
    // What the engine itself makes of a word that is no term of the game's.
    enum Role : std::uint8_t {
        IGNORABLE = 1,  // skipped after the verb
        UNDO = 2,       // takes the last move back
        REPEAT = 4,     // runs the last command understood again
        CORRECT = 8,    // mends the unknown word of the last refused command
        ALL = 16,       // every object here, or carried, after taking or dropping
        STAIRS = 32,    // the stairs, skipped after going up or down
        BREAKS = 64,    // a preposition that ends the name of one object before another's
    };

    int term = 0;                      // the term the word belongs to, or 0
    const ObObject* object = nullptr;  // the object the term names, if any
    std::uint8_t roles = 0;
    int scenery = -1;  // the first of the word's scenery places, or -1
    // The first of the objects whose names hold the word, where names may share words and
    // span several (with a world layer), or -1.
    int names = -1;
};

// The words of a game, upper-case, each with what the parser makes of it: an open-addressing
// hash table built once at start-up and read on every word typed. A word is looked up by the
// characters typed, upper-cased, with the hash the parser computes while it reads them. The
// table holds only the places of the entries, so that keeping it sparse costs little memory.
class Lexicon {
public:
    static constexpr std::uint32_t EMPTY_HASH = 2166136261u;
    // The hash of a word after one more character.
    static std::uint32_t NextHash(std::uint32_t hash, char c) {
        return (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    static std::uint32_t HashOf(const std::string& word);

    // Makes room for `words` words in all, so that adding them moves nothing.
    void Reserve(std::size_t words);
    // The entry of `word` (upper-case, not empty), added empty if it is new. The reference
    // lasts until the next word is added.
    WordInfo& Entry(const std::string& word);
    // The entry of the `length` upper-case characters at `text`, whose hash is `hash`; null
    // when the word is unknown. Inline: the parser calls it for every word typed.
    const WordInfo* Find(const char* text, std::size_t length, std::uint32_t hash) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash & mask; slots[i] != FREE; i = (i + 1) & mask) {
            const Word& entry = entries[slots[i]];
            if (entry.hash == hash && entry.length == length) {
                const char* const word = words.data() + entry.offset;
                std::size_t same = 0;
                while (same < length && text[same] == word[same]) {
                    ++same;
                }
                if (same == length) {
                    return &entry.info;
                }
            }
        }
        return nullptr;
    }
    const WordInfo* Find(const std::string& word) const {
        return Find(word.data(), word.size(), HashOf(word));
    }

private:
    // A word is the `length` characters at `offset` of `words`.
    struct Word {
        std::uint32_t hash;
        std::uint32_t length;
        std::size_t offset;
        WordInfo info;
    };
    static constexpr std::uint32_t FREE = 0xffffffffu;

    // Doubles the table.
    void Grow();

    std::vector<std::uint32_t> slots = std::vector<std::uint32_t>(64, FREE);
    std::vector<Word> entries;
    std::string words;
};

}  // namespace ternorbis
