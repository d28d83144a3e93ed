#include <cstring>
#include <exception>
#include <iostream>

#include "bench/ModelGame.h"
#include "bench/SmallModelGame.h"

// A world-model game on standard input and output, as bench/run.sh measures it beside
// bitmancer: the notary's house, or with --small the caretaker's cottage, of Bitmancer's size;
// no other options, no kept game, and errors of its world on stderr.
int main(int argc, char** argv) {
    const bool small = argc == 2 && std::strcmp(argv[1], "--small") == 0;
    if (argc > 2 || (argc == 2 && !small)) {
        std::cerr << "usage: " << argv[0] << " [--small]\n";
        return 2;
    }
    try {
        if (small) {
            SmallModelGame game;
            game.Run();
        } else {
            ModelGame game;
            game.Run();
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
