#include <ternorbis/engine/Lexicon.h>
#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>

namespace ternorbis {

namespace {

const char* const MENU =
    "Menu principale:\n"
    "  1 - Inizia nuova partita.\n"
    "  2 - Carica partita salvata.\n"
    "  3 - Informazioni sulla licenza di Ternorbis.\n"
    "  4 - Istruzioni del gioco.\n"
    "Scelta ";
const char* const MENU_HINT = "Scrivi il numero di una voce del menu, da 1 a 4.\nScelta ";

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

// The pages of the instructions. Lines about the engine's own words (the undo command, the
// abbreviations, repeating and correcting, and so on) are shown only to the players of a game
// whose vocabulary leaves those words to the engine.
const char* const CASE_AND_ACCENTS =
    "Il gioco non fa differenza tra maiuscolo e minuscolo; le lettere accentate\n"
    "si scrivono come sono, oppure come la vocale seguita da un apostrofo\n"
    "(PERCHE', PIU').\n"
    "\n";
const char* const MOVEMENT =
    "--- Movimento ---\n"
    "Per spostarti da un luogo all'altro basta indicare la direzione:\n"
    "NORD, SUD, EST, OVEST, ALTO, BASSO.\n";
const char* const MOVEMENT_IN_WORDS = "Va bene anche VAI A NORD, VAI VERSO EST e cosi' via.\n";
const char* const CLIMBING = "SALI e SCENDI portano in alto e in basso.\n";
const char* const MOVEMENT_END =
    "In situazioni particolari potrebbe servire il comando VAI seguito dal\n"
    "nome di un luogo.\n";

const char* const COMMANDS =
    "--- Comandi ---\n"
    "I comandi sono semplici frasi all'imperativo che cominciano con un verbo.\n"
    "Qualche esempio:\n"
    "  GUARDA             ripete la descrizione dettagliata del luogo\n"
    "  GUARDA LA CHIAVE   esamina un oggetto\n"
    "  PRENDI IL BASTONE  raccoglie un oggetto\n"
    "  POSA LA BOMBA      lascia un oggetto\n"
    "  INVENTARIO         elenca gli oggetti che hai con te\n"
    "Gli altri comandi (APRI LA PORTA, PARLA CON IL PAZZO...) dovrai scoprirli\n"
    "provando. Per pronunciare un incantesimo o una parola d'ordine, scrivi\n"
    "semplicemente la frase.\n";
const char* const SEVERAL_COMMANDS =
    "Piu' comandi in una riga si separano con un punto o una virgola:\n"
    "  N. APRI LA PORTA, PRENDI LA CHIAVE\n";
const char* const SEVERAL_COMMANDS_THEN = "  N POI APRI LA PORTA POI PRENDI LA CHIAVE\n";
const char* const PRONOUNS =
    "PRENDILO, ESAMINALA, APRILI... valgono per l'ultimo oggetto nominato.\n";
const char* const ALL = "PRENDI TUTTO e LASCIA TUTTO valgono per tutti gli oggetti a portata.\n";

const char* const ABBREVIATIONS =
    "--- Comandi abbreviati ---\n"
    "  N, S, E, O, A, B   le sei direzioni\n"
    "  G                  GUARDA\n";
const char* const EXAMINE = "  X                  ESAMINA\n";
const char* const LOOK = "  L                  GUARDA\n";
const char* const INVENTORY = "  I                  INVENTARIO\n";
const char* const REPEAT = "  ANCORA             ripete l'ultimo comando\n";
const char* const CORRECT =
    "  OOPS <parola>      corregge la parola sbagliata dell'ultimo comando\n";
const char* const GAME_CONTROL =
    "\n"
    "--- Gestione della partita ---\n"
    "  SALVA              salva la partita\n"
    "  CARICA             carica una partita salvata\n"
    "  RICOMINCIA         ricomincia da capo\n"
    "  FINE               esce dal gioco\n";
const char* const UNDO =
    "  ANNULLA            ritira l'ultima mossa; ripetuto, torna ancora indietro.\n"
    "                     Funziona anche dopo una morte, prima di ricominciare.\n";
const char* const CONTROL_PAGE_END =
    "\n"
    "Durante il gioco puoi rileggere queste istruzioni scrivendo ISTRUZIONI.\n";

const char* const HINTS_PAGE =
    "--- Consigli per giocare ---\n"
    "- Disegna una mappa e prova tutte le direzioni in ogni luogo, senza\n"
    "  dimenticare l'alto e il basso.\n"
    "- Guarda bene ogni oggetto che incontri.\n"
    "- Leggi con attenzione le descrizioni e le risposte: spesso contengono\n"
    "  un indizio.\n"
    "- Salva la partita prima di tentare qualcosa di rischioso.\n"
    "- Usa la fantasia: la soluzione piu' strana a volte e' quella giusta.\n"
    "- Giocare con gli amici e' piu' divertente, e quattro teste pensano\n"
    "  meglio di una.\n"
    "- Se sei bloccato, dormici sopra: domani ti verra' l'idea giusta.\n"
    "- Non scrivere all'autore per chiedere aiuto: non te lo dara'!\n";

}  // namespace

void OrbisGame::MainMenu() {
    for (;;) {
        io->Print(MENU);
        int choice = 0;
        // A word is no choice at all: say what is wanted and ask again.
        while (!io->ReadInt(choice)) {
            io->Print(MENU_HINT);
        }
        io->NewLine();
        switch (choice) {
            case 1:
                ShowPrologue();
                return;
            case 2:
                ListSavedGames();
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
            default:
                io->Print("Scelta non valida.\n");
                break;
        }
    }
}

void OrbisGame::ShowLicence() {
    io->Print(LICENCE_NAME);
    io->Print(LICENCE_COPYRIGHT);
    io->WaitForEnter();
    io->Print(LICENCE_NOTICE);
    io->WaitForEnter();
    SkipTimerTick();
}

void OrbisGame::ShowInstructions() {
    const auto means = [this](const char* word, int term, std::uint8_t role) {
        const WordInfo* const info = lexicon->Find(word);
        return info != nullptr && info->term == term && (info->roles & role) == role;
    };
    const auto showIf = [this](bool shown, const char* text) {
        if (shown) {
            io->Print(text);
        }
    };
    io->Print(CASE_AND_ACCENTS);
    io->Print(MOVEMENT);
    showIf(standardVocabulary, MOVEMENT_IN_WORDS);
    showIf(means("SALI", terms::UP, 0) && means("SCENDI", terms::DOWN, 0), CLIMBING);
    io->Print(MOVEMENT_END);
    io->WaitForEnter();

    io->Print(COMMANDS);
    io->Print(SEVERAL_COMMANDS);
    showIf(separatorWord, SEVERAL_COMMANDS_THEN);
    showIf(standardVocabulary, PRONOUNS);
    showIf(means("TUTTO", 0, WordInfo::ALL), ALL);
    io->WaitForEnter();

    io->Print(ABBREVIATIONS);
    showIf(means("X", terms::LOOK, 0), EXAMINE);
    showIf(means("L", terms::LOOK, 0), LOOK);
    io->Print(INVENTORY);
    showIf(means("ANCORA", 0, WordInfo::REPEAT), REPEAT);
    showIf(means("OOPS", 0, WordInfo::CORRECT), CORRECT);
    io->Print(GAME_CONTROL);
    showIf(undoAvailable, UNDO);
    io->Print(CONTROL_PAGE_END);
    io->WaitForEnter();
    io->Print(HINTS_PAGE);
    io->WaitForEnter();
    SkipTimerTick();
}

}  // namespace ternorbis
