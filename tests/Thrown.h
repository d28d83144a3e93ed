#pragma once

#include <string>

namespace ternorbis {

// The message of the `Exception` that `action` throws, or a note saying that nothing, or
// something else, was thrown: comparing it with the expected text shows both in a failure.
template <typename Exception, typename Action>
std::string ThrownMessage(Action action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    } catch (...) {
        return "<another exception>";
    }
    return "<nothing thrown>";
}

}  // namespace ternorbis
