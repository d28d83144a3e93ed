#include <ternorbis/engine/OrbisGame.h>

#include <ternorbis/engine/World.h>

namespace ternorbis {

// Answered no, these change nothing of the game: no time passes, so no timer fires meanwhile
// and there is no move to take back.
void OrbisGame::Quit() {
    if (io->AskYesNo("Sei sicuro di voler uscire? (S/N) : ")) {
        playState = PlayState::Quitting;
    } else {
        SkipTimerTick();
    }
}

void OrbisGame::Restart() {
    if (io->AskYesNo("Sei sicuro di voler ricominciare da capo? (S/N) : ")) {
        playState = PlayState::Restarting;
    } else {
        SkipTimerTick();
    }
}

void OrbisGame::Wait() {
    io->Print("Agli ordini!\n");
    for (int i = 0; i < world->waitSeconds; ++i) {
        io->Pause(1);
        io->Print(".....");
    }
    io->NewLine();
}

}  // namespace ternorbis
