/*
 * Runs the main menu and the two pages it can show besides starting or loading a game: the licence
 * notice and the instructions. MainMenu loops until a new game begins or a saved one loads, and
 * asks again while the input is not a number. The instructions ask the lexicon what the game's
 * vocabulary makes of some of the engine's words and print each paragraph about such a word only
 * where the word still does what the paragraph says.
 */
#include <ternorbis/engine/Lexicon.h>
#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>

namespace ternorbis {

namespace {

// The licence texts are printed as they stand rather than through Message, so a game cannot
// replace them.
const char* const LICENCE_NAME = "Ternorbis Beta - motore per avventure testuali\n";
const char* const LICENCE_COPYRIGHT = "Copyright (C) 2026 gli sviluppatori di Ternorbis\n\n";
const char* const LICENCE_NOTICE =
    "Questo programma e' software libero: puoi ridistribuirlo e/o modificarlo\n"
    "secondo i termini della GNU General Public License, pubblicata dalla\n"
    "Free Software Foundation, nella versione 3 della licenza oppure (a tua\n"
    "scelta) in una qualsiasi versione successiva.\n"
    "\n"
    "Questo programma e' distribuito nella speranza che sia utile, ma SENZA\n"
    "ALCUNA GARANZIA; senza neppure la garanzia implicita di COMMERCIABILITA'\n"
    "o di IDONEITA' PER UN PARTICOLARE SCOPO. Per i dettagli leggi la GNU\n"
    "General Public License.\n"
    "\n"
    "Il testo completo della licenza si trova nel file LICENSE distribuito\n"
    "insieme al programma.\n";

}  // namespace

void OrbisGame::MainMenu() {
    for (;;) {
        gameIO->Print(Message(messages::MENU));
        int choice = 0;
        // A word is no choice at all: say what is wanted and ask again.
        while (!gameIO->ReadInt(choice)) {
            gameIO->Print(Message(messages::MENU_HINT));
        }
        gameIO->NewLine();
        switch (choice) {
            case 1:
                ShowPrologue();
                return;
            case 2:
                ListSavedGames();
                // A load that fails or is cancelled returns to the menu; only a load that succeeds
                // ends MainMenu, as a new game does.
                if (LoadGame()) {
                    return;
                }
                break;
            case 3:
                ShowLicence();
                break;
            case 4:
                ShowInstructions();
                break;
            // Any other number, such as 0 or 5, is reported invalid and the menu is shown again.
            default:
                gameIO->Print(Message(messages::MENU_INVALID_CHOICE));
                break;
        }
    }
}

void OrbisGame::ShowLicence() {
    gameIO->Print(LICENCE_NAME);
    gameIO->Print(LICENCE_COPYRIGHT);
    gameIO->WaitForEnter();
    gameIO->Print(LICENCE_NOTICE);
    gameIO->WaitForEnter();
    SkipTimerTick();
}

void OrbisGame::ShowInstructions() {
    // True when the word is known, belongs to `term` and has every bit of `role`: with role 0 only
    // the term is checked, and with term 0 the word must belong to no term of the game's, so
    // ANCORA counts only while the game has not made it a term of its own.
    const auto means = [this](const char* word, int term, std::uint8_t role) {
        const WordInfo* const info = lexicon->Find(word);
        return info != nullptr && info->term == term && (info->roles & role) == role;
    };
    // The instructions about the engine's own words are shown only to the players of a game
    // whose vocabulary leaves those words to the engine.
    const auto show = [this](messages::Id text, bool shown = true) {
        if (shown) {
            gameIO->Print(Message(text));
        }
    };
    show(messages::INSTRUCTIONS_CASE_AND_ACCENTS);
    show(messages::INSTRUCTIONS_MOVEMENT);
    show(messages::INSTRUCTIONS_MOVEMENT_IN_WORDS, standardVocabulary);
    // Both words must still mean going up and down, or the sentence naming them would be wrong.
    show(messages::INSTRUCTIONS_CLIMBING,
         means("SALI", terms::UP, 0) && means("SCENDI", terms::DOWN, 0));
    show(messages::INSTRUCTIONS_MOVEMENT_END);
    gameIO->WaitForEnter();

    show(messages::INSTRUCTIONS_COMMANDS);
    // The paragraph on opening, locking and putting things is printed only when the game has a
    // world layer.
    show(messages::INSTRUCTIONS_THINGS, worldLayer != nullptr);
    show(messages::INSTRUCTIONS_SEVERAL_COMMANDS);
    show(messages::INSTRUCTIONS_SEVERAL_COMMANDS_THEN, separatorWord);
    show(messages::INSTRUCTIONS_PRONOUNS, standardVocabulary);
    show(messages::INSTRUCTIONS_ALL, means("TUTTO", 0, WordInfo::ALL));
    gameIO->WaitForEnter();

    show(messages::INSTRUCTIONS_ABBREVIATIONS);
    show(messages::INSTRUCTIONS_EXAMINE, means("X", terms::LOOK, 0));
    show(messages::INSTRUCTIONS_LOOK, means("L", terms::LOOK, 0));
    show(messages::INSTRUCTIONS_INVENTORY);
    show(messages::INSTRUCTIONS_REPEAT, means("ANCORA", 0, WordInfo::REPEAT));
    show(messages::INSTRUCTIONS_CORRECT, means("OOPS", 0, WordInfo::CORRECT));
    show(messages::INSTRUCTIONS_GAME_CONTROL);
    show(messages::INSTRUCTIONS_UNDO, undoAvailable);
    show(messages::INSTRUCTIONS_CONTROL_END);
    gameIO->WaitForEnter();
    show(messages::INSTRUCTIONS_HINTS);
    gameIO->WaitForEnter();
    SkipTimerTick();
}

}  // namespace ternorbis
