#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <ternorbis/console/IOManager.h>
#include <ternorbis/engine/Actions.h>
#include <ternorbis/engine/Containers.h>
#include <ternorbis/engine/Entities.h>
#include <ternorbis/engine/Messages.h>
#include <ternorbis/engine/WorldError.h>
#include <ternorbis/engine/WorldTables.h>

namespace ternorbis {

class Lexicon;
class UndoHistory;
class WorldLayer;
struct WordClash;
struct WordInfo;

enum class PlayState { NotPlaying, Playing, Quitting, Restarting, Won, Dead };

// The engine's game: it owns the world, the console and the engine's own actions, and runs
// the whole program in Run. A game derives from it, builds its world in BuildWorld and tells
// its story through the other hooks, whose defaults do nothing or the engine's standard thing.
//
// All game state lives in the entity tables, so saving, loading, restarting and taking moves
// back need no code in a game. Errors in a game's definition throw std::invalid_argument: a
// duplicate or missing id while the world is built at once, and whatever else is wrong with the
// world all together, as a WorldError, once it is built. Everything a player can do is answered
// in Italian and never throws.
class OrbisGame {
public:
    // Uses `io` for all input and output or, if null, the console on standard input and output
    // (with line editing and wrapping at a terminal).
    explicit OrbisGame(std::unique_ptr<IOManager> io = nullptr);
    virtual ~OrbisGame();
    OrbisGame(const OrbisGame&) = delete;
    OrbisGame& operator=(const OrbisGame&) = delete;

    // Keeps a game still in progress in `file` when the run ends before the game does, by the end
    // of the input or a signal noted by Ludo::CatchEndingSignals, and offers at the start of the
    // next run to take it up again. A game that ends, won, lost or quit, removes the file. Call
    // before Run; without it nothing is kept.
    void KeepUnfinishedGameIn(const std::string& file) { keptGameFile = file; }

    // The whole run: world building, banner, menu, games, and the final continue prompt.
    // Throws WorldError, having printed nothing, when the world does not hold together.
    // Returns early, without further prompts, when the input ends; throws InputFailed, after
    // that, when it ended because it could not be read. Throws OutputLost, at once, when the
    // output can no longer be written. Run may be called again: the world is built only once,
    // and each later run starts from it as built, with no move to take back and no command
    // remembered, exactly as a new game object would.
    void Run();

    IOManager* GetIO() { return gameIO.get(); }
    // The location the player is in. Throws std::invalid_argument if none is set. The first
    // call in a new place shows that place to the console (IOManager::ShowPlace).
    ObLocation& GetLocationHere();
    int GetCurrentLocation() const { return currentLocation; }
    // Lookups that throw std::invalid_argument for an id the world does not hold.
    ObObject& GetObject(int id) { return objectTable->Get(id); }
    // The object `id`, or null when there is none.
    ObObject* FindObject(int id) { return objectTable->Find(id); }
    ObTimer& GetTimer(int id) { return timerTable->Get(id); }
    int& GetInt(int id) { return intTable->Get(id); }
    PlayState GetPlayState() const { return playState; }
    // How many moves ANNULLA could take back now: none at the start of a game, after a load or
    // a restart, and at most the last hundred.
    std::size_t MovesToTakeBack() const;

    // Puts the player in `location`, remembering the previous one. Prints nothing.
    // Throws std::invalid_argument if the location does not exist.
    void MoveTo(int location);
    // Appends every carried object, in ascending id.
    void GetCarriedObjects(std::list<ObObject*>& out);
    // End the current game once the running command has finished.
    void Win() { playState = PlayState::Won; }
    void Die() { playState = PlayState::Dead; }
    // The current turn lets no game time pass, and so is no move that can be taken back.
    void SkipTimerTick() { advanceTimers = false; }

    // The changeable world in the saved-game text format.
    void WriteState(std::ostream& out) const;
    // Applies a state written by WriteState straight to the live world. Throws
    // std::invalid_argument on a text that does not fit the world, leaving it partly read;
    // LoadGame guards against that.
    void ReadState(std::istream& in);

protected:
    // Hooks, called at fixed moments of Run.
    virtual void ShowTitle() {}
    // Must place the player with MoveTo.
    virtual void ShowPrologue() {}
    // Registers the whole world; call SetupStandardVocabulary first.
    virtual void BuildWorld(WorldTables& tables) = 0;
    virtual void OnVictory() {}
    virtual void OnDeath() {}
    // Returning false ends the turn before anything is described or read.
    virtual bool BeforeTurn() { return true; }
    virtual void AfterDescription() {}
    virtual void GoNorth();
    virtual void GoSouth();
    virtual void GoEast();
    virtual void GoWest();
    virtual void GoUp();
    virtual void GoDown();
    // Runs the first standard action that answers the command, else says so.
    virtual void ExecuteCommand(int location, const std::vector<int>& terms);
    // Runs the standard timer handler of `timerId`, if any.
    virtual void OnTimer(int timerId);

    // Registers the forty standard terms, the articles and prepositions, and the standard
    // actions. Call exactly once, at the start of BuildWorld.
    void SetupStandardVocabulary(WorldTables& tables);

    // The game's own actions and timer handlers, filled in BuildWorld: the default
    // ExecuteCommand and OnTimer try them before the standard ones, so a game that registers
    // here overrides neither. Handlers may be lambdas (see ObActionTable::AddAction).
    ObActionTable<OrbisGame>& Actions() { return ownActions; }

    // Has the checks of the built world also look at `table`, an action table the game runs
    // itself: every location, term and timer its actions and handlers name must exist. `name`
    // names the table in the messages. Call in BuildWorld; the table must outlive the call of
    // Run that builds the world.
    template <typename Game>
    void CheckActionsAtStartUp(const ObActionTable<Game>& table, const std::string& name) {
        checkedTables.push_back(CheckedTable{name, [&table] { return table.Ids(); }});
    }

    // Standard verbs; they read the command from commandTerms.
    // Answers a command whose second term is scenery, examining it or not; false for any other.
    bool AnswerScenery(bool examining);
    void Move(int target);
    void ListObjectsHere();
    void Look();
    void LookAt();
    void Take();
    void Drop();
    void Inventory();
    void TalkTo();
    void Insult();
    void Attack();

    // Game control.
    void Quit();
    void Restart();
    void Wait();
    // Asks for a file name and saves there, asking first before it replaces an existing file.
    // A blank name cancels.
    void SaveGame();
    // Asks for a file and loads it. Returns whether a game was loaded; on any failure, and on a
    // blank name, the world is exactly as before.
    bool LoadGame();
    // The load command: names the saved games of the current directory, then loads as LoadGame
    // does (the menu's load does the same).
    void LoadGameCommand();

    // Menu and information screens.
    void MainMenu();
    void ShowLicence();
    void ShowInstructions();

    // The term ids of the command being carried out, verb first.
    std::vector<int> commandTerms;

private:
    enum class AfterDeath { PlayAgain, Stop, TakeBack };
    // What one command of a typed line turned out to be.
    enum class Parsed { Command, Refused, Nothing, Undo, Repeat, Correct, All };

    void SetUpWorld();
    // Registers the standard actions, once the world is built, so that they reply with the
    // messages as the game has them.
    void AddStandardActions();
    // Throws WorldError if the world just built does not hold together; `clashes` are the
    // words BuildLexicon found in two terms.
    void CheckWorld(const std::vector<WordClash>& clashes) const;
    // Tells the console the place the player has come to; returns that place.
    ObLocation& ShowPlaceHere();
    // Moves the player by the exit of the location in `direction`, terms::NORTH to DOWN, or by
    // the world layer's rules when there is one.
    void Go(int direction);
    // Makes the lexicon of the terms, the ignorable words, the scenery and the words the engine
    // understands for every game that does not use them itself. A word already in a term
    // keeps its first and goes into `clashes`, for the checks of the world.
    void BuildLexicon(std::vector<WordClash>& clashes);
    void StoreInitialState();
    void RestoreInitialState();
    // The changeable world as a saved game holds it, and back: a state this world wrote itself,
    // which therefore reads back whole.
    std::string StateText() const;
    void ReturnToState(const std::string& state);
    // Plays games until the run is over, the first without the menu when `resumed`; returns
    // when the program should end.
    void PlayGames(bool resumed);
    // Offers the game kept by an earlier run; says whether the player took it up again, the
    // world then being that game.
    bool OfferKeptGame();
    // Keeps the game in progress, if any, for the next run, and says so.
    void KeepUnfinishedGame();
    void ForgetKeptGame();
    void PlayTurn();
    // Prints the description of the player's location, and marks it visited.
    void DescribeLocation();
    // Reads the command that begins at `position` of `text` into commandTerms, up to the end
    // of the text or of the command (a full stop, comma or semicolon, or POI), and moves
    // `position` past it. Says what it found; when refusing, it has said why.
    // Its words are upper-cased in place.
    Parsed ParseCommand(std::string& text, std::size_t& position);
    // The term of a verb with an object pronoun attached (PRENDILO, ESAMINARLA), or 0.
    int PronounVerb(const char* word, std::size_t length) const;
    // The term of a scenery word of the player's location, or 0.
    int SceneryHere(const WordInfo& word) const;
    bool InView(const ObObject& object) const;
    // The object the name just read stands for, out of `candidates`, the objects its words fit
    // (in ascending id), or the scenery of its one word `word` here: the one in reach, or the
    // one the player chooses when several are. 0 when none can be meant, having said why, or
    // when the player answered the question with a command, which is then in answerLine.
    int ObjectNamed(const std::vector<const ObObject*>& candidates, const WordInfo& word,
                    const std::string& typed, bool oneWord);
    // Reads `word`, typed as the `length` characters at `text`, into the name being read, or
    // begins the next name with it. False when the name it ends can mean nothing.
    bool ReadNameWord(const WordInfo& word, const char* text, std::size_t length);
    // Adds the object the name just read stands for to the command; false, having said why,
    // when it stands for none.
    bool EndName();
    // Asks which of `objects`, all in reach, the player means; 0 if the answer names none of
    // them alone.
    int AskWhichOne(std::vector<const ObObject*> objects);
    // Whether the objects and scenery of commandTerms are all in view; if not, says so.
    bool StillInView();
    // Runs the next command of the typed line; false when the rest of the line must not follow.
    bool RunTypedCommand();
    // Parses the last refused command with its unknown word replaced by the rest of the OOPS
    // command just parsed; says so when there is nothing to mend, or nothing to mend it with.
    Parsed ParseCorrection();
    // Remembers what the command parsed from `text` was for ANCORA and OOPS.
    void NoteOutcome(const std::string& text, Parsed parsed);
    // Runs a parsed command or TUTTO, typed as `typed`, as one turn; false when the rest of the
    // line must not follow.
    bool Perform(Parsed parsed, std::string_view typed);
    // Takes or drops every object here, or carried, as one command. False when there is none.
    bool ActOnAll(int verb);
    // Moves the typed line on to its next command, if any; says whether there is one.
    bool FindNextCommand();
    // The next command of the typed line as typed.
    std::string NextCommandText() const;
    // Drops the rest of the typed line, saying so when it held a command.
    void DropRestOfLine();
    // Forgets the commands, refusals and objects of an earlier game.
    void ForgetCommands();
    void TickTimers();
    // Whether the world's current and previous locations are ones a game can be in.
    bool PlayerPlacementValid() const;
    // Makes the world the saved state `text`, or, when it does not fit, leaves it as it was.
    // Says which.
    bool TakeState(const std::string& text);
    // Names the saved games of the current directory that would load, newest first, if any.
    void ListSavedGames();
    // Reads a file name with blanks around it removed; false, after saying so, when it is blank.
    bool AskFileNameOrCancel(std::string& name, bool forLoading);
    // The message `id` as the game has it, and the same with `part` for its placeholder.
    const std::string& Message(messages::Id id) const;
    std::string Message(messages::Id id, std::string_view part) const;

    // Taking moves back. The undo command is the engine's own word, not a term, and exists
    // only in a game whose vocabulary does not use that word for something else.
    void PrepareUndo();
    // Whether `line` begins with the undo command.
    bool IsUndoCommand(const std::string& line) const;
    // Brings back the world before the newest move and says which command it took back, or
    // says there is none.
    void TakeBackMove();
    // After OnDeath: play again, stop, or, when a move can be taken back, take the fatal one back.
    AfterDeath AskAfterDeath();

    // The world's tables, and the lexicon made of their words.
    std::unique_ptr<World> worldTables;
    // The tables a game reads every turn, reached without the world's definition.
    IntegerMap<ObObject>* objectTable;
    IntegerMap<ObTimer>* timerTable;
    IntegerMap<int>* intTable;
    std::unique_ptr<Lexicon> lexicon;
    // Where each scenery word is understood: index `scenery` of a word's entry, then `next`.
    struct SceneryPlace {
        int location;
        int term;
        int next;
    };
    std::vector<SceneryPlace> sceneryPlaces;
    // With a world layer, objects' names may share words: the objects each such word names,
    // in ascending id, at index `names` of the word's entry.
    std::vector<std::vector<const ObObject*>> nameLists;
    // The objects the name being read may stand for, reused from command to command.
    std::vector<const ObObject*> phraseObjects;
    std::vector<const ObObject*> reachableObjects;
    // The name being read: its first word, where it was typed, whether it has more, and the
    // first object a name of the command stood for.
    struct NameRead {
        const WordInfo* start = nullptr;
        const char* text = nullptr;
        std::size_t length = 0;
        bool oneWord = true;
        // A preposition read since its last word, which may end it or belong to it.
        const char* breakText = nullptr;
        std::size_t breakLength = 0;
        int firstObject = 0;
    };
    NameRead nameRead;
    // An answer to the question of which object was meant that turned out to be a command of
    // its own: it is played as the next line typed.
    std::string answerLine;
    bool answeredWithCommand = false;
    // The rules the game switched on over its world, if any; owned by the world.
    WorldLayer* worldLayer = nullptr;
    // The line the player typed and where its next command begins; at its end when none is left.
    std::string typedLine;
    std::size_t nextCommand = 0;
    // Where the command last parsed lies in its text, and its unknown word when it had one.
    std::size_t commandBegin = 0;
    std::size_t commandEnd = 0;
    std::size_t unknownBegin = 0;
    std::size_t unknownEnd = 0;
    // The last command understood, for ANCORA, as parsed then; the last refused for an unknown
    // word, with where that word lies in it, for OOPS.
    Parsed lastParsed = Parsed::Nothing;
    std::vector<int> lastTerms;
    std::string refusedCommand;
    // The refused command mended by the last OOPS.
    std::string mendedCommand;
    std::size_t refusedWordBegin = 0;
    std::size_t refusedWordEnd = 0;
    // The object the pronoun of PRENDILO stands for: the last one named or acted on, or 0.
    int referent = 0;
    // Whether the engine's conveniences for the standard vocabulary are in use.
    bool standardVocabulary = false;
    // Whether POI separates two commands, as it does unless the game uses the word.
    bool separatorWord = false;
    // Cleared when no action answers the command.
    bool commandAnswered = true;
    // The line that lists each object, in the order of `objects`, made for the state it shows:
    // an object's name changes only with its state, so its line is made once per state seen.
    struct ObjectLine {
        int state = 0;
        std::string text;
    };
    std::vector<ObjectLine> objectLines;
    std::unique_ptr<IOManager> gameIO;
    int currentLocation = 0;
    int previousLocation = 0;
    // The location last looked up by GetLocationHere; the table holds still once built.
    ObLocation* hereCache = nullptr;
    int hereId = 0;
    // Cleared once the console has said it shows no places.
    bool showingPlaces = true;
    bool advanceTimers = true;
    bool undoAvailable = false;
    PlayState playState = PlayState::NotPlaying;
    std::string initialState;
    // The most a saved game of this world can hold: its states all have as many lines.
    std::size_t loadLimit = 0;
    std::string keptGameFile;
    std::unique_ptr<UndoHistory> undoHistory;
    ObActionTable<OrbisGame> ownActions;
    ObActionTable<OrbisGame> standardActions;
    // The game's own action tables, for the checks of the world.
    struct CheckedTable {
        std::string name;
        std::function<std::vector<ActionIds>()> ids;
    };
    std::vector<CheckedTable> checkedTables;
};

}  // namespace ternorbis
