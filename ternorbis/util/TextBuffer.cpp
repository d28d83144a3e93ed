/*
 * Enlarges the text block and copies over the characters already held.
 */
#include <ternorbis/util/TextBuffer.h>

#include <algorithm>

namespace ternorbis {

namespace Ludo {

void TextBuffer::Grow(std::size_t more) {
    // Doubling beats a bare fit: with 4096 held and 200 more wanted, the new capacity is 8192.
    const std::size_t newCapacity = std::max(2 * capacity, size + more);
    std::unique_ptr<char[]> grown(new char[newCapacity]);
    std::memcpy(grown.get(), data.get(), size);
    data = std::move(grown);
    capacity = newCapacity;
}

}  // namespace Ludo

}  // namespace ternorbis
