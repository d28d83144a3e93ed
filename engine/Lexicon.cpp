#include "engine/Lexicon.h"

#include <utility>

std::uint32_t Lexicon::HashOf(const std::string& word) {
    std::uint32_t hash = EMPTY_HASH;
    for (const char c : word) {
        hash = NextHash(hash, c);
    }
    return hash;
}

WordInfo& Lexicon::Entry(const std::string& word) {
    // Kept at most half full, so that a lookup seldom probes more than one slot.
    if (2 * (count + 1) > slots.size()) {
        Grow();
    }
    const std::uint32_t hash = HashOf(word);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots[i];
        if (!slot.used) {
            slot.used = true;
            slot.hash = hash;
            slot.word = word;
            ++count;
            return slot.info;
        }
        if (slot.hash == hash && slot.word == word) {
            return slot.info;
        }
    }
}

const WordInfo* Lexicon::Find(const char* text, std::size_t length, std::uint32_t hash) const {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots[i];
        if (!slot.used) {
            return nullptr;
        }
        if (slot.hash == hash && slot.word.size() == length) {
            std::size_t same = 0;
            while (same < length && UpperOf(text[same]) == slot.word[same]) {
                ++same;
            }
            if (same == length) {
                return &slot.info;
            }
        }
    }
}

void Lexicon::Grow() {
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    const std::size_t mask = slots.size() - 1;
    for (Slot& slot : old) {
        if (!slot.used) {
            continue;
        }
        std::size_t i = slot.hash & mask;
        while (slots[i].used) {
            i = (i + 1) & mask;
        }
        slots[i] = std::move(slot);
    }
}
