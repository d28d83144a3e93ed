// Plays the world-model test world on standard input and output, as a game's own program plays
// its world: fuzz/make_model_seeds.sh makes real saved games of it by piping sessions in.
#include "tests/ModelTestWorld.h"

int main() {
    ternorbis::ModelTestWorld game(nullptr);
    game.Run();
    return 0;
}
