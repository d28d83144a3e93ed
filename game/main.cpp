#include <exception>
#include <iostream>

#include "game/Bitmancer.h"

int main() {
    try {
        Bitmancer game;
        game.Run();
    } catch (const std::exception& error) {
        // A defect in the game's data: report it rather than end without a word.
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
