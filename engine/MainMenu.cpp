/*
 * Runs the main menu until a new game starts or a saved game loads. Licence and instructions are
 * shown a page at a time, each followed by a wait for Enter, and the menu shows again after them.
 * Any other number just prints an error and asks again.
 */
#include "engine/OrbisGame.h"

namespace {

// There is no line end after "Scelta", so the read's prompt follows on the same line.
const char* const MENU =
    "Menu principale:\n"
    "  1 - Inizia nuova partita.\n"
    "  2 - Carica partita salvata.\n"
    "  3 - Informazioni sulla licenza di Ternorbis.\n"
    "  4 - Istruzioni del gioco.\n"
    "Scelta ";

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

// The page of the game-control commands, in two parts around the undo command, which a game
// that gives its word another meaning does not have.
const char* const CONTROL_PAGE_START =
    "--- Comandi abbreviati ---\n"
    "  N, S, E, O, A, B   le sei direzioni\n"
    "  G                  GUARDA\n"
    "  I                  INVENTARIO\n"
    "\n"
    "--- Gestione della partita ---\n"
    "  SALVA              salva la partita\n"
    "  CARICA             carica una partita salvata\n"
    "  RICOMINCIA         ricomincia da capo\n"
    "  FINE               esce dal gioco\n";
const char* const CONTROL_PAGE_UNDO =
    "  ANNULLA            ritira l'ultima mossa; ripetuto, torna ancora indietro.\n"
    "                     Funziona anche dopo una morte, prima di ricominciare.\n";
const char* const CONTROL_PAGE_END =
    "\n"
    "Durante il gioco puoi rileggere queste istruzioni scrivendo ISTRUZIONI.\n";

// The pages before the one of the game-control commands.
const char* const OPENING_PAGES[] = {
    "Il gioco non fa differenza tra maiuscolo e minuscolo; non usare pero' le\n"
    "lettere accentate: al loro posto scrivi la vocale seguita da un apostrofo.\n"
    "\n"
    "--- Movimento ---\n"
    "Per spostarti da un luogo all'altro basta indicare la direzione:\n"
    "NORD, SUD, EST, OVEST, ALTO, BASSO.\n"
    "In situazioni particolari potrebbe servire il comando VAI seguito dal\n"
    "nome di un luogo.\n",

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
    "semplicemente la frase.\n",
};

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
        // Choice starts at 0, so when ReadInt returns without setting it, the default branch
        // answers.
        io->ReadInt(choice);
        io->NewLine();
        switch (choice) {
            case 1:
                ShowPrologue();
                // Only this case and a successful load leave the loop.
                return;
            case 2:
                // A cancelled or failed load has already printed why, and the menu comes back.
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
    // Each opening page waits for Enter on its own, so the instructions take four waits in all.
    for (const char* page : OPENING_PAGES) {
        io->Print(page);
        io->WaitForEnter();
    }
    io->Print(CONTROL_PAGE_START);
    // Both versions of the control page share the same start and end.
    if (undoAvailable) {
        io->Print(CONTROL_PAGE_UNDO);
    }
    io->Print(CONTROL_PAGE_END);
    io->WaitForEnter();
    io->Print(HINTS_PAGE);
    io->WaitForEnter();
    // Like ShowLicence, and like the start of saving and loading, this ends the same way with
    // SkipTimerTick.
    SkipTimerTick();
}
