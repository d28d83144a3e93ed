#include <exception>
#include <iostream>

#include "bench/ModelGame.h"

// The world-model game on standard input and output, as bench/run.sh measures it beside
// bitmancer: no options, no kept game, and errors of its world on stderr.
int main() {
    try {
        ModelGame game;
        game.Run();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
