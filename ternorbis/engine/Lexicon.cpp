/*
 * Builds and hashes the lexicon's word table: Entry appends a new word's record and its text to
 * the end of the shared string, then puts the record's index in the first free slot at or after
 * its hash, while Grow doubles the slot array and places every index again. Lookups rely on the
 * slot count staying a power of two and at most half full, which Entry and Reserve keep.
 */
#include <ternorbis/engine/Lexicon.h>

namespace ternorbis {

std::uint32_t Lexicon::HashOf(const std::string& word) {
    // Each character is folded in through NextHash, so the result equals the hash the parser
    // builds while reading the same characters.
    std::uint32_t hash = EMPTY_HASH;
    for (const char c : word) {
        hash = NextHash(hash, c);
    }
    return hash;
}

void Lexicon::Reserve(std::size_t count) {
    while (2 * count > slots.size()) {
        Grow();
    }
    entries.reserve(count);
}

WordInfo& Lexicon::Entry(const std::string& word) {
    if (const WordInfo* const found = Find(word)) {
        return const_cast<WordInfo&>(*found);
    }
    // Kept at most half full, so that a lookup seldom probes more than one slot.
    if (2 * (entries.size() + 1) > slots.size()) {
        Grow();
    }
    const std::uint32_t hash = HashOf(word);
    const std::size_t mask = slots.size() - 1;
    std::size_t i = hash & mask;
    while (slots[i] != FREE) {
        i = (i + 1) & mask;
    }
    slots[i] = static_cast<std::uint32_t>(entries.size());
    entries.push_back(
        Word{hash, static_cast<std::uint32_t>(word.size()), words.size(), WordInfo{}});
    words += word;
    return entries.back().info;
}

void Lexicon::Grow() {
    // Doubling keeps the size a power of two, so `& mask` still picks a slot; only indexes move,
    // while the records and their text stay where they are.
    slots.assign(slots.size() * 2, FREE);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        std::size_t i = entries[entry].hash & mask;
        while (slots[i] != FREE) {
            i = (i + 1) & mask;
        }
        slots[i] = static_cast<std::uint32_t>(entry);
    }
}

}  // namespace ternorbis
