#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace ternorbis {

namespace Ludo {

// Thrown by ConvertToString when a value cannot be written as text.
class BadConversion : public std::runtime_error {
public:
    explicit BadConversion(const std::string& message) : std::runtime_error(message) {}
};

// Returns exactly what the stream insertion operator writes for `value`.
// Throws BadConversion when the insertion fails (never for the built-in numbers).
template <typename T>
std::string ConvertToString(const T& value) {
    std::ostringstream out;
    out << value;
    if (!out) {
        throw BadConversion(std::string("ConvertToString(") + typeid(T).name() + ")");
    }
    return out.str();
}

}  // namespace Ludo

}  // namespace ternorbis
