#include "engine/OrbisGame.h"

void OrbisGame::Quit() {
    if (io->AskYesNo("Sei sicuro di voler uscire? (S/N) : ")) {
        playState = PlayState::Quitting;
    }
}

void OrbisGame::Restart() {
    if (io->AskYesNo("Sei sicuro di voler ricominciare da capo? (S/N) : ")) {
        playState = PlayState::Restarting;
    }
}

void OrbisGame::Wait() {
    io->Print("Agli ordini!\n");
    for (int i = 0; i < 10; ++i) {
        io->Pause(1);
        io->Print(".....");
    }
    io->NewLine();
}
