#include <exception>
#include <iostream>

#include "Lighthouse.h"

using namespace ternorbis;

int main() {
    try {
        Lighthouse game;
        game.Run();
    } catch (const std::exception& error) {
        // The engine throws only for mistakes in the game's own data (an id used twice, a word
        // given to two terms...): say which, rather than end without a word.
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
