#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace ternorbis {

namespace Ludo {

// Text gathered by many short appends and handed on whole, as a console gathers a turn's
// output: an append is a copy and an addition, without the checks a string's append makes.
class TextBuffer {
public:
    // Room for `room` characters (at least one) before the first time it grows.
    explicit TextBuffer(std::size_t room = 4096)
        : data(new char[room > 0 ? room : 1]), capacity(room > 0 ? room : 1) {}

    void Append(const char* text, std::size_t length) {
        if (capacity - size < length) {
            Grow(length);
        }
        std::memcpy(data.get() + size, text, length);
        size += length;
    }
    void Append(char c) {
        if (size == capacity) {
            Grow(1);
        }
        data[size++] = c;
    }
    void Clear() { size = 0; }
    std::string_view View() const { return std::string_view(data.get(), size); }

private:
    // Makes room for `more` characters beyond the current ones.
    void Grow(std::size_t more);

    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::size_t capacity;
};

}  // namespace Ludo

}  // namespace ternorbis
