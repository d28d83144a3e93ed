#include "engine/OrbisGame.h"

#include <stdexcept>
#include <utility>

#include "console/TerminalIOManager.h"
#include "util/Conversion.h"

namespace {

const std::string WHAT_TO_DO = "\nCosa devo fare?\n";

}  // namespace

OrbisGame::OrbisGame(std::unique_ptr<IOManager> io) : io(std::move(io)) {
    if (!this->io) {
        this->io = MakeStandardConsole();
    }
    commandTerms.reserve(4);
}

OrbisGame::~OrbisGame() = default;

void OrbisGame::Run() {
    try {
        for (int i = 0; i < 25; ++i) {
            io->NewLine();
        }
        io->Print("# Ternorbis Beta - Interactive Fiction System\n\n\n");
        ShowTitle();
        SetUpWorld();
        PlayGames(OfferKeptGame());
        io->WaitForEnter();
    } catch (const InputEnded& ended) {
        // The player's input is gone: nothing more can be asked, so the run simply ends, on a
        // fresh line for whatever the terminal shows next, keeping a game still in progress.
        KeepUnfinishedGame();
        io->NewLine();
        if (dynamic_cast<const InputFailed*>(&ended) != nullptr) {
            io->Flush();
            throw;
        }
    }
    // A run whose last words never reached the player must not end as if they had.
    io->Flush();
}

void OrbisGame::PlayGames(bool resumed) {
    // After a fatal move taken back, or a kept game taken up again, play goes on without the
    // menu.
    for (;;) {
        if (!resumed) {
            MainMenu();
            undoHistory.Clear();
            ForgetCommands();
        }
        resumed = false;
        playState = PlayState::Playing;
        while (playState == PlayState::Playing) {
            PlayTurn();
        }
        // A game that is over needs no keeping for the next run.
        if (playState != PlayState::Restarting) {
            ForgetKeptGame();
        }
        switch (playState) {
            case PlayState::Restarting:
                RestoreInitialState();
                break;
            case PlayState::Quitting:
                io->Print("Ciao!\n");
                return;
            case PlayState::Won:
                OnVictory();
                return;
            case PlayState::Dead:
                OnDeath();
                switch (AskAfterDeath()) {
                    case AfterDeath::TakeBack:
                        TakeBackMove();
                        resumed = true;
                        break;
                    case AfterDeath::PlayAgain:
                        RestoreInitialState();
                        break;
                    case AfterDeath::Stop:
                        return;
                }
                break;
            default:
                return;
        }
    }
}

void OrbisGame::PlayTurn() {
    advanceTimers = true;
    if (!BeforeTurn()) {
        // Whatever happened instead of the turn was not what the rest of the line expected.
        DropRestOfLine();
        return;
    }
    io->NewLine();
    DescribeLocation();
    io->NewLine();
    ListObjectsHere();
    AfterDescription();
    io->Print(WHAT_TO_DO);
    if (FindNextCommand()) {
        io->EchoCommand(NextCommandText());
    } else {
        io->ReadCommand(typedLine);
        nextCommand = 0;
    }
    io->NewLine();
    if (!RunTypedCommand()) {
        DropRestOfLine();
    }
}

void OrbisGame::DescribeLocation() {
    ObLocation& here = GetLocationHere();
    const std::string& longText = here.GetLongText();
    io->Print(here.IsVisited() || longText.empty() ? here.GetShortText() : longText);
    here.SetVisited();
}

void OrbisGame::TickTimers() {
    if (!advanceTimers) {
        return;
    }
    for (auto& entry : timers) {
        if (entry.second.Tick() == 0) {
            OnTimer(entry.second.GetID());
            if (playState != PlayState::Playing) {
                return;
            }
        }
    }
}

void OrbisGame::SetUpWorld() {
    WorldTables tables(terms, ignorableWords, locations, objects, ints, strings, timers, scenery);
    BuildWorld(tables);
    // Locations added while the world was built may have moved the one looked up meanwhile.
    here = nullptr;
    BuildLexicon();
    StoreInitialState();
    PrepareUndo();
}

void OrbisGame::StoreInitialState() {
    initialState = StateText();
}

void OrbisGame::RestoreInitialState() {
    ReturnToState(initialState);
}

ObLocation& OrbisGame::GetLocationHere() {
    // Looked up afresh only once the player is somewhere else, so a turn in the same place
    // costs nothing more; the console hears of the new place out of line, and only if it
    // shows places at all.
    if (here == nullptr || hereId != currentLocation) {
        here = &locations.Get(currentLocation);
        hereId = currentLocation;
        if (showingPlaces) {
            return ShowPlaceHere();
        }
    }
    return *here;
}

ObLocation& OrbisGame::ShowPlaceHere() {
    showingPlaces = io->ShowPlace(here->GetShortText());
    return *here;
}

void OrbisGame::MoveTo(int location) {
    if (!locations.Contains(location)) {
        throw std::invalid_argument("MoveTo: invalid location " + Ludo::ConvertToString(location));
    }
    previousLocation = currentLocation;
    currentLocation = location;
}

void OrbisGame::GetCarriedObjects(std::list<ObObject*>& out) {
    for (auto& entry : objects) {
        if (entry.second.GetLocation() == CARRIED) {
            out.push_back(&entry.second);
        }
    }
}

void OrbisGame::GoNorth() {
    Move(GetLocationHere().GetNorth());
}
void OrbisGame::GoSouth() {
    Move(GetLocationHere().GetSouth());
}
void OrbisGame::GoEast() {
    Move(GetLocationHere().GetEast());
}
void OrbisGame::GoWest() {
    Move(GetLocationHere().GetWest());
}
void OrbisGame::GoUp() {
    Move(GetLocationHere().GetUp());
}
void OrbisGame::GoDown() {
    Move(GetLocationHere().GetDown());
}

void OrbisGame::ExecuteCommand(int location, const std::vector<int>& terms) {
    if (!standardActions.RunCommand(this, location, terms)) {
        io->Print("Non ho capito.\n");
        commandAnswered = false;
    }
}

void OrbisGame::OnTimer(int timerId) {
    standardActions.RunTimerHandler(this, timerId);
}
