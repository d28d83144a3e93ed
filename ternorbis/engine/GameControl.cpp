#include <ternorbis/engine/OrbisGame.h>

#include <ternorbis/engine/World.h>

namespace ternorbis {

// Answered no, these change nothing of the game: no time passes, so no timer fires meanwhile
// and there is no move to take back.
void OrbisGame::Quit() {
    if (gameIO->AskYesNo(Message(messages::QUIT_QUESTION))) {
        playState = PlayState::Quitting;
    } else {
        SkipTimerTick();
    }
}

void OrbisGame::Restart() {
    if (gameIO->AskYesNo(Message(messages::RESTART_QUESTION))) {
        playState = PlayState::Restarting;
    } else {
        SkipTimerTick();
    }
}

void OrbisGame::Wait() {
    gameIO->Print(Message(messages::WAIT_BEGINS));
    for (int i = 0; i < worldTables->waitSeconds; ++i) {
        gameIO->Pause(1);
        gameIO->Print(Message(messages::WAIT_GOES_ON));
    }
    gameIO->NewLine();
}

}  // namespace ternorbis
