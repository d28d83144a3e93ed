#pragma once

#include <algorithm>
#include <cstddef>
#include <istream>
#include <list>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <ternorbis/util/InputUtils.h>

namespace ternorbis {

// The keyed containers of the world model. A key is added once and never removed; adding a
// present key or getting an absent one throws std::invalid_argument, naming the key, and
// changes nothing. Iteration, where offered, is in ascending key order.

// Held as a vector sorted by key: the world is built once and then read every turn, and a
// contiguous table is quicker to search and to walk than a tree. Adding moves the items, so a
// reference to an item lasts only until the next Add.
template <typename T>
class IntegerMap {
public:
    using Items = std::vector<std::pair<int, T>>;
    using iterator = typename Items::iterator;
    using const_iterator = typename Items::const_iterator;

    // `name` says what an item is, in the messages of what is thrown: "no object 42". It must
    // outlive the map; a literal does.
    explicit IntegerMap(const char* name = "item") : itemName(name) {}

    // Stores a copy of `item`. Throws if `id` is present.
    void Add(int id, const T& item) {
        const auto place = LowerBound(id);
        if (place != items.end() && place->first == id) {
            throw std::invalid_argument(Named(id) + " already present");
        }
        items.emplace(place, id, item);
    }

    // The stored item, changeable in place. Throws if `id` is absent.
    T& Get(int id) {
        T* const found = Find(id);
        if (found == nullptr) {
            throw std::invalid_argument("no " + Named(id));
        }
        return *found;
    }
    const T& Get(int id) const { return const_cast<IntegerMap&>(*this).Get(id); }

    // The stored item, or null if `id` is absent: one lookup where Contains and Get take two.
    T* Find(int id) {
        const auto place = LowerBound(id);
        return place != items.end() && place->first == id ? &place->second : nullptr;
    }
    const T* Find(int id) const { return const_cast<IntegerMap&>(*this).Find(id); }

    bool Contains(int id) const { return Find(id) != nullptr; }
    typename Items::size_type size() const { return items.size(); }
    // Iteration gives pairs of key and item; the keys must not be changed.
    iterator begin() { return items.begin(); }
    iterator end() { return items.end(); }
    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }

private:
    std::string Named(int id) const { return itemName + (' ' + std::to_string(id)); }

    iterator LowerBound(int id) {
        return std::lower_bound(
            items.begin(), items.end(), id,
            [](const std::pair<int, T>& entry, int key) { return entry.first < key; });
    }

    Items items;
    const char* itemName;
};

template <typename T>
class StringMap {
public:
    // Stores a copy of `item`. Throws if `key` is present.
    void Add(const std::string& key, const T& item) {
        if (!items.emplace(key, item).second) {
            throw std::invalid_argument("Item already present in StringMap: " + key);
        }
    }

    // The stored item. Throws if `key` is absent.
    T& Get(const std::string& key) {
        const auto found = items.find(key);
        if (found == items.end()) {
            throw std::invalid_argument("Item does not exist in StringMap: " + key);
        }
        return found->second;
    }
    const T& Get(const std::string& key) const { return const_cast<StringMap&>(*this).Get(key); }

    // The stored item, or null if `key` is absent.
    const T* Find(const std::string& key) const {
        const auto found = items.find(key);
        return found == items.end() ? nullptr : &found->second;
    }

    bool Contains(const std::string& key) const { return items.count(key) != 0; }
    typename std::unordered_map<std::string, T>::size_type size() const { return items.size(); }

private:
    // Hashed: the parser looks up every word of every command here.
    std::unordered_map<std::string, T> items;
};

class StringSet {
public:
    // Throws, naming the item, if it is present.
    void Add(const std::string& item) {
        if (!items.insert(item).second) {
            throw std::invalid_argument("Item already present in StringSet: " + item);
        }
    }

    // Adds in order; at the first duplicate it throws, keeping the items added before it.
    template <typename Strings>
    void AddAll(const Strings& list) {
        for (const std::string& item : list) {
            Add(item);
        }
    }

    bool Contains(const std::string& item) const { return items.count(item) != 0; }
    std::unordered_set<std::string>::size_type size() const { return items.size(); }
    // Iteration is in no particular order.
    std::unordered_set<std::string>::const_iterator begin() const { return items.begin(); }
    std::unordered_set<std::string>::const_iterator end() const { return items.end(); }

private:
    std::unordered_set<std::string> items;
};

// Item formats of the saved state for the plain value types: one line each.
std::ostream& operator<<(std::ostream& out, const IntegerMap<int>& map);
std::istream& operator>>(std::istream& in, IntegerMap<int>& map);
std::ostream& operator<<(std::ostream& out, const IntegerMap<std::string>& map);
std::istream& operator>>(std::istream& in, IntegerMap<std::string>& map);

namespace containers_detail {

// Writes the count line of a map.
void WriteCount(std::ostream& out, std::size_t count);

// Reads the count line and checks it against the items already held; throws
// std::invalid_argument when it cannot be read or differs, before any item is touched.
void ReadCount(std::istream& in, std::size_t expected);

}  // namespace containers_detail

// Longest saved text that reads back whole.
constexpr std::size_t MAX_RECORD_LENGTH = 511;

// Every saved item is one line. Reads the next line of `in` for an item's reader to parse, so
// that a short or malformed line can never make a reader run on into the next item.
// Keeps at most MAX_RECORD_LENGTH characters. Throws std::invalid_argument when the input has
// no more lines.
std::string ReadRecord(std::istream& in);

// Writes the number of items on a line, then each item with its own output operator, in
// ascending key order. Keys are not written.
template <typename T>
std::ostream& operator<<(std::ostream& out, const IntegerMap<T>& map) {
    containers_detail::WriteCount(out, map.size());
    for (const auto& entry : map) {
        out << entry.second;
    }
    return out;
}

// Reads back in place what operator<< wrote for a map with the same keys. Items are never
// added or removed. Throws std::invalid_argument on a count that differs; whatever an item's reader
// throws ends the reading, leaving the items read before it changed.
template <typename T>
std::istream& operator>>(std::istream& in, IntegerMap<T>& map) {
    containers_detail::ReadCount(in, map.size());
    for (auto& entry : map) {
        in >> entry.second;
    }
    return in;
}

}  // namespace ternorbis
