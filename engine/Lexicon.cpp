/*
 * Maps words to their WordInfo in an open-addressing table with linear probing. All words sit end
 * to end in one string, and each slot keeps a word's hash, offset, length and info. A slot of
 * length 0 counts as empty. The slot count stays a power of two, so a mask picks the start slot
 * and wraps the probe.
 */
#include "engine/Lexicon.h"

std::uint32_t Lexicon::HashOf(const std::string& word) {
    std::uint32_t hash = EMPTY_HASH;
    for (const char c : word) {
        hash = NextHash(hash, c);
    }
    return hash;
}

WordInfo& Lexicon::Entry(const std::string& word) {
    const std::uint32_t hash = HashOf(word);
    const std::size_t mask = slots.size() - 1;
    // The probe always ends, because the table is never let fill and always has an empty slot.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots[i];
        if (slot.length == 0) {
            break;
        }
        if (slot.hash == hash && words.compare(slot.offset, slot.length, word) == 0) {
            return slot.info;
        }
    }
    // Kept at most half full, so that a lookup seldom probes more than one slot.
    if (2 * (count + 1) > slots.size()) {
        Grow();
    }
    // Growing moves every entry, so the new word's slot is sought again under the new mask.
    const std::size_t newMask = slots.size() - 1;
    std::size_t i = hash & newMask;
    while (slots[i].length != 0) {
        i = (i + 1) & newMask;
    }
    Slot& slot = slots[i];
    slot.hash = hash;
    slot.length = static_cast<std::uint32_t>(word.size());
    // The offset is taken before the append, so it points at where the word starts.
    slot.offset = words.size();
    words += word;
    ++count;
    return slot.info;
}

void Lexicon::Reserve(std::size_t words) {
    // Ten words with 8 slots need 20 or more slots, so the table doubles twice, to 32.
    while (2 * words > slots.size()) {
        Grow();
    }
}

void Lexicon::Grow() {
    std::vector<Slot> old(slots.size() * 2);
    // After the swap, slots is the doubled empty table and old holds the entries, which are placed
    // again by their stored hash with no need to hash the words anew.
    old.swap(slots);
    const std::size_t mask = slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.length == 0) {
            continue;
        }
        std::size_t i = slot.hash & mask;
        while (slots[i].length != 0) {
            i = (i + 1) & mask;
        }
        slots[i] = slot;
    }
}
