#include "engine/OrbisGame.h"

// Answered no, these still let time pass as any turn does, but change nothing of the player's
// doing, so they are no move to take back.
void OrbisGame::Quit() {
    if (io->AskYesNo("Sei sicuro di voler uscire? (S/N) : ")) {
        playState = PlayState::Quitting;
    } else {
        turnIsMove = false;
    }
}

void OrbisGame::Restart() {
    if (io->AskYesNo("Sei sicuro di voler ricominciare da capo? (S/N) : ")) {
        playState = PlayState::Restarting;
    } else {
        turnIsMove = false;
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
