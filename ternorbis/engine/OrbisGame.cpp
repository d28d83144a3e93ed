#include <ternorbis/engine/OrbisGame.h>

#include <stdexcept>
#include <utility>

#include <ternorbis/console/StandardConsole.h>
#include <ternorbis/engine/Lexicon.h>
#include <ternorbis/engine/StandardTerms.h>
#include <ternorbis/engine/UndoHistory.h>
#include <ternorbis/engine/World.h>
#include <ternorbis/engine/WorldChecks.h>
#include <ternorbis/engine/WorldLayer.h>
#include <ternorbis/util/Conversion.h>

namespace ternorbis {

OrbisGame::OrbisGame(std::unique_ptr<IOManager> io)
    : worldTables(std::make_unique<World>()),
      objectTable(&worldTables->objects),
      timerTable(&worldTables->timers),
      intTable(&worldTables->ints),
      lexicon(std::make_unique<Lexicon>()),
      gameIO(std::move(io)),
      undoHistory(std::make_unique<UndoHistory>()) {
    if (!gameIO) {
        gameIO = MakeStandardConsole();
    }
    commandTerms.reserve(4);
}

OrbisGame::~OrbisGame() = default;

void OrbisGame::Run() {
    try {
        // The world is built once; a later run starts from it as built, and every game starts
        // from the menu, which forgets the moves and commands of the one before. It is built
        // before anything is printed, so that a world that does not hold together stops the
        // program with its errors alone.
        if (initialState.empty()) {
            SetUpWorld();
        } else {
            RestoreInitialState();
        }
        for (int i = 0; i < 25; ++i) {
            gameIO->NewLine();
        }
        gameIO->Print("# Ternorbis Beta - Interactive Fiction System\n\n\n");
        ShowTitle();
        PlayGames(OfferKeptGame());
        gameIO->WaitForEnter();
    } catch (const InputEnded& ended) {
        // The player's input is gone: nothing more can be asked, so the run simply ends, on a
        // fresh line for whatever the terminal shows next, keeping a game still in progress.
        KeepUnfinishedGame();
        gameIO->NewLine();
        if (dynamic_cast<const InputFailed*>(&ended) != nullptr) {
            gameIO->Flush();
            throw;
        }
    }
    // A run whose last words never reached the player must not end as if they had.
    gameIO->Flush();
}

void OrbisGame::PlayGames(bool resumed) {
    // After a fatal move taken back, or a kept game taken up again, play goes on without the
    // menu.
    for (;;) {
        if (!resumed) {
            MainMenu();
            undoHistory->Clear();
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
                gameIO->Print(Message(messages::GOODBYE));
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
    gameIO->NewLine();
    DescribeLocation();
    gameIO->NewLine();
    ListObjectsHere();
    AfterDescription();
    gameIO->Print(Message(messages::WHAT_TO_DO));
    if (FindNextCommand()) {
        gameIO->EchoCommand(NextCommandText());
    } else {
        gameIO->ReadCommand(typedLine);
        nextCommand = 0;
    }
    gameIO->NewLine();
    if (!RunTypedCommand()) {
        DropRestOfLine();
    }
}

void OrbisGame::DescribeLocation() {
    ObLocation& here = GetLocationHere();
    // A dark place stays unvisited, so that its description shows in full once there is light.
    if (worldLayer != nullptr && worldLayer->DarkHere()) {
        // It stands where a description would, which the turn ends with a line break itself.
        const std::string& dark = Message(messages::DARK_HERE);
        gameIO->Print(dark.substr(0, dark.size() - (dark.back() == '\n' ? 1 : 0)));
        return;
    }
    const std::string& longText = here.GetLongText();
    gameIO->Print(here.IsVisited() || longText.empty() ? here.GetShortText() : longText);
    here.SetVisited();
}

void OrbisGame::TickTimers() {
    if (!advanceTimers) {
        return;
    }
    for (auto& entry : worldTables->timers) {
        if (entry.second.Tick() == 0) {
            OnTimer(entry.second.GetID());
            if (playState != PlayState::Playing) {
                return;
            }
        }
    }
}

void OrbisGame::SetUpWorld() {
    WorldTables tables(*worldTables);
    BuildWorld(tables);
    worldLayer = worldTables->layer.get();
    if (standardVocabulary) {
        AddStandardActions();
    }
    // The lexicon finds the words of two terms as it is made, for the checks to name.
    std::vector<WordClash> clashes;
    BuildLexicon(clashes);
    CheckWorld(clashes);
    for (const auto& [object, state] : worldTables->startingStates) {
        worldTables->objects.Get(object).SetState(state);
    }
    if (worldLayer != nullptr) {
        worldLayer->Start(*this, *worldTables);
    }
    // Locations added while the world was built may have moved the one looked up meanwhile.
    hereCache = nullptr;
    StoreInitialState();
    PrepareUndo();
}

void OrbisGame::RestoreInitialState() {
    ReturnToState(initialState);
}

const std::string& OrbisGame::Message(messages::Id id) const {
    return worldTables->messages.Text(id);
}

std::string OrbisGame::Message(messages::Id id, std::string_view part) const {
    return worldTables->messages.Format(id, part);
}

std::size_t OrbisGame::MovesToTakeBack() const {
    return undoHistory->Count();
}

ObLocation& OrbisGame::GetLocationHere() {
    // Looked up afresh only once the player is somewhere else, so a turn in the same place
    // costs nothing more; the console hears of the new place out of line, and only if it
    // shows places at all.
    if (hereCache == nullptr || hereId != currentLocation) {
        hereCache = &worldTables->locations.Get(currentLocation);
        hereId = currentLocation;
        if (showingPlaces) {
            return ShowPlaceHere();
        }
    }
    return *hereCache;
}

ObLocation& OrbisGame::ShowPlaceHere() {
    showingPlaces = gameIO->ShowPlace(hereCache->GetShortText());
    return *hereCache;
}

void OrbisGame::MoveTo(int location) {
    if (!worldTables->locations.Contains(location)) {
        throw std::invalid_argument("MoveTo: invalid location " + Ludo::ConvertToString(location));
    }
    previousLocation = currentLocation;
    currentLocation = location;
}

void OrbisGame::GetCarriedObjects(std::list<ObObject*>& out) {
    for (auto& entry : worldTables->objects) {
        if (entry.second.GetLocation() == CARRIED) {
            out.push_back(&entry.second);
        }
    }
}

void OrbisGame::Go(int direction) {
    if (worldLayer != nullptr) {
        worldLayer->Go(direction);
        return;
    }
    const ObLocation& here = GetLocationHere();
    switch (direction) {
        case terms::NORTH:
            Move(here.GetNorth());
            break;
        case terms::SOUTH:
            Move(here.GetSouth());
            break;
        case terms::EAST:
            Move(here.GetEast());
            break;
        case terms::WEST:
            Move(here.GetWest());
            break;
        case terms::UP:
            Move(here.GetUp());
            break;
        default:
            Move(here.GetDown());
            break;
    }
}

void OrbisGame::GoNorth() {
    Go(terms::NORTH);
}
void OrbisGame::GoSouth() {
    Go(terms::SOUTH);
}
void OrbisGame::GoEast() {
    Go(terms::EAST);
}
void OrbisGame::GoWest() {
    Go(terms::WEST);
}
void OrbisGame::GoUp() {
    Go(terms::UP);
}
void OrbisGame::GoDown() {
    Go(terms::DOWN);
}

void OrbisGame::ExecuteCommand(int location, const std::vector<int>& terms) {
    // A game that keeps its actions itself has none here: it pays for no search.
    if (!ownActions.Empty() && ownActions.RunCommand(this, location, terms)) {
        return;
    }
    if (worldLayer != nullptr && worldLayer->RunCommand(location, terms)) {
        return;
    }
    if (!standardActions.RunCommand(this, location, terms)) {
        gameIO->Print(Message(messages::NOT_UNDERSTOOD));
        commandAnswered = false;
    }
}

void OrbisGame::OnTimer(int timerId) {
    if (!ownActions.RunTimerHandler(this, timerId)) {
        standardActions.RunTimerHandler(this, timerId);
    }
}

}  // namespace ternorbis
