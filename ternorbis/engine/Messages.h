#pragma once

namespace ternorbis {

// The engine's own replies, each a message a game may replace while its world is built with
// WorldTables::ReplaceMessage. The comment of each gives its default text, the reply every game
// gets unless it replaces it, in C notation. A message whose default holds the placeholder {}
// is a template: the engine puts in its place what the comment says, and a replacement must
// hold {} exactly once too; any other message must hold none.
//
// The replies of the standard actions (from GO_WHERE to DOES_NOT_MOVE) are printed followed
// by a line break; every other message is printed exactly as it is.
namespace messages {

enum Id : int {
    // Turns and game control.
    WHAT_TO_DO,        // "\nCosa devo fare?\n", before every command
    NOT_UNDERSTOOD,    // "Non ho capito.\n", when no action answers a command
    GOODBYE,           // "Ciao!\n"
    QUIT_QUESTION,     // "Sei sicuro di voler uscire? (S/N) : "
    RESTART_QUESTION,  // "Sei sicuro di voler ricominciare da capo? (S/N) : "
    WAIT_BEGINS,       // "Agli ordini!\n"
    WAIT_GOES_ON,      // ".....", once a second while waiting

    // The parser's refusals and the typed line.
    EMPTY_COMMAND,           // "Eh?!?\n"
    QUESTION_MARK,           // "Scrivi ISTRUZIONI per sapere come si gioca.\n", for a lone ?
    UNKNOWN_VERB,            // "Non conosco il verbo '{}'.\n", {} the word as typed, upper-cased
    UNKNOWN_WORD,            // "Non conosco la parola '{}'.\n", {} the word as typed, upper-cased
    NOT_HERE,                // "{}? Qui non ne vedo.\n", {} the word that names what is not in view
    PRONOUN_WITHOUT_OBJECT,  // "Di che cosa parli? Dimmi il suo nome.\n"
    ALL_ONLY_TAKE_DROP,      // "TUTTO va bene solo con PRENDI e LASCIA.\n"
    REST_DROPPED,            // "(Il resto della riga lo lascio perdere.)\n"
    NOTHING_TO_REPEAT,       // "Non c'e' nessun comando da ripetere.\n"
    NOTHING_TO_CORRECT,      // "Non c'e' nessuna parola da correggere.\n"
    CORRECT_WITH_WHAT,       // "Scrivi OOPS seguito dalla parola giusta.\n"
    NOTHING_TO_TAKE,         // "Qui non c'e' niente da prendere.\n", for PRENDI TUTTO
    NOTHING_TO_DROP,         // "Non hai niente da lasciare.\n", for LASCIA TUTTO
    EACH_OBJECT,             // "{}: ", {} an object's name, capitalised, before its reply

    // Taking moves back.
    MOVE_TAKEN_BACK,       // "Annullato: {}.\n", {} the command taken back, in lower case
    NOTHING_TO_TAKE_BACK,  // "Non c'e' nessuna mossa da annullare.\n"
    UNDO_AFTER_DEATH,      // "Scrivi ANNULLA per ritirare la mossa fatale.\n"
    PLAY_AGAIN,            // "Vuoi giocare ancora? (S/N) "

    // The standard verbs.
    NO_EXIT,               // "Di qui non puoi andare.\n"
    OBJECT_HERE,           // "Vedo {}.\n", {} an object's name, for each object in view
    NOTHING_SPECIAL_HERE,  // "Non vedo niente di speciale.\n", a location without long text
    LOOK_AT_WHAT,          // "Non ho capito. Cosa vuoi guardare?!?\n"
    NOTHING_SPECIAL_SEEN,  // "Non vedo niente di speciale.\n", an object without long text
    SCENERY_EXAMINED,      // "Non e' importante.\n", scenery without a reply of its own
    SCENERY_USED,          // "Lascia perdere, non e' importante.\n", scenery taken, hit...
    TAKE_WHAT,             // "Non ho capito. Cosa vuoi prendere?!?\n"
    ALREADY_CARRIED,       // "Ce l'hai gia'.\n"
    TAKEN,                 // "Fatto.\n"
    TAKE_PLANT,            // "Lascia quella pianta li' dov'e'.\n"
    TAKE_CREATURE,         // "Non vuole farsi prendere.\n", an animal or a person
    TAKE_FIXED,            // "Stai scherzando?\n", any other fixed object
    DROP_WHAT,             // "Non ho capito. Cosa vuoi lasciare?!?\n"
    NOT_CARRIED,           // "Non l'hai con te.\n"
    DROPPED,               // "Fatto.\n"
    INVENTORY,             // "Possiedi:\n"
    INVENTORY_EMPTY,       // "- Un bel nulla.\n"
    INVENTORY_ITEM,        // "- {}\n", {} the name of an object carried
    TALK_TO_WHOM,          // "Non ho capito. Con chi vuoi parlare?!?\n"
    TALK_TO_THING,         // "Hai una bella fantasia, davvero!\n"
    TALK_TO_PLANT,         // "Adesso vuoi pure parlare con le piante?\n"
    TALK_TO_ANIMAL,        // "Quest'avventura non si intitola 'Il dottor Dolittle'.\n"
    TALK_TO_PERSON,        // "Non sembra voler parlare con te.\n"
    TALK_TO_OTHER,         // "Stai scherzando?\n", any other kind of object
    INSULT_WHOM,           // "Non ho capito. Chi vuoi insultare?!?\n"
    INSULT_THING,          // "Non credo che gli oggetti si offendano se insultati.\n"
    INSULT_PLANT,          // "Non si insultano le piante!\n"
    INSULT_ANIMAL,         // "Povera bestia, che male ti ha fatto?\n"
    INSULT_PERSON,         // "Non mi sembra una buona idea.\n"
    INSULT_OTHER,          // "Stai scherzando?\n", any other kind of object
    ATTACK_WHOM,           // "Non ho capito. Chi vuoi uccidere?!?\n", killing or attacking
    ATTACK_PLANT,          // "Perche' vorresti fare del male ad una pianta innocente?\n"
    ATTACK_ANIMAL,         // "Povera bestia, che male ti ha fatto?\n"
    ATTACK_PERSON,         // "Che male ti ha fatto, scusa?\n"
    KILL_OTHER,            // "Stai scherzando?\n", killing any other kind of object
    ATTACK_OTHER,          // "Non e' una buona idea, credimi.\n", attacking any other kind

    // The standard actions, printed with a line break after them.
    GO_WHERE,         // "Dimmi la direzione: N, S, E, O, A, B", VAI alone
    GO_TO_PLACE,      // "Per spostarti da un luogo all'altro, basta dirmi la direzione: N, S,
                      // E, O, A, B", VAI and a word
    GO_OUT,           // "Dimmi la direzione: N S E O A B.\nPer uscire dal gioco digita FINE."
    WHICH_DIRECTION,  // "Dimmi la direzione: N S E O A B", ENTRA alone, ENTRA or ESCI and a word
    TAKE_NOTHING,     // "Magari dimmi anche cosa vuoi prendere..."
    DROP_NOTHING,     // "Dimmi di quale oggetto vuoi sbarazzarti."
    GIVE_NOTHING,     // "Dimmi: 'dai <oggetto>', oppure 'dai <oggetto> a <qualcuno>'."
    GIVE,             // "Non mi sembra una buona idea."
    OPEN_NOTHING,     // "Devi dirmi anche che cosa vuoi aprire!!!"
    OPEN,             // "Ma ti sembra che si possa aprire?!?"
    SLEEP,            // "Ma ti sembra il momento di fare un pisolino?"
    TALK_ALONE,       // "Parlare da soli e' il primo sintomo della pazzia."
    JUMP,             // "Salti sul posto due o tre volte, ma non succede niente."
    SHOUT,            // "Senti solo l'eco della tua voce."
    SING,             // "Non ci provare, sei stonato come una campana."
    FLEE,             // "Paura, eh? Dimmi in che direzione vuoi scappare."
    RUN,              // "Hai fretta? Dimmi in che direzione vuoi correre."
    SWEAR,            // "Non dire parolacce, maleducato!"
    INSULT_NOBODY,    // "Non e' una bella cosa, ma... chi vuoi insultare?"
    INSULT_NARRATOR,  // "A me?!? Come osi insultarmi?"
    KILL_NOBODY,      // "Vuoi uccidere qualcuno?!? Chi?"
    ATTACK_NOBODY,    // "Chi? Che cosa? Insomma, spiegati!"
    KILL_ONESELF,     // "Scherzi? Hai una missione da compiere."
    USE_NOTHING,      // "Usa cosa? Usa il cervello? Usa e getta? U.S.A.?"
    USE,              // "Cosa ci devo fare? Sii piu' specifico."
    USE_WITH,         // "Non sembra funzionare."
    ON_WHAT,          // "Che cosa?", MANGIA, BEVI, SPOSTA, TIRA or PREMI alone
    NOT_EDIBLE,       // "Non e' una cosa che si mangia."
    NOT_DRINKABLE,    // "Non e' una cosa che si beve."
    DOES_NOT_MOVE,    // "Non si sposta.", SPOSTA, TIRA or PREMI and a word

    // Saved games. A save or a load that fails says why in CANNOT_SAVE or CANNOT_LOAD, with
    // one of the reasons from NAME_HAS_CONTROL_CHARACTERS to NOT_A_SAVED_GAME for {}.
    SAVE_CANCELLED,         // "Salvataggio annullato.\n"
    LOAD_CANCELLED,         // "Caricamento annullato.\n"
    REPLACE_FILE_QUESTION,  // "Il file \"{}\" esiste gia'. Vuoi sostituirlo? (S/N) ", {} a name
    NOT_SAVED,              // "La partita non e' stata salvata.\n"
    SAVED,                  // "Partita salvata nel file \"{}\".\n", {} the file's name
    LOADED,                 // "Partita caricata dal file \"{}\".\n", {} the file's name
    SAVED_GAMES_HERE,       // "Partite salvate qui: {}.\n", {} their names, comma-separated
    CANNOT_SAVE,            // "Errore, impossibile salvare la partita: {}.\n", {} the reason
    CANNOT_LOAD,            // "Impossibile caricare la partita: {}.\n", {} the reason
    KEPT_GAME_QUESTION,     // "C'e' una partita lasciata a meta'. Vuoi riprenderla? (S/N) "
    GAME_KEPT,              // "\nPartita conservata: la riprenderai al prossimo avvio.\n"
    CANNOT_KEEP,            // "\nImpossibile conservare la partita: {}.\n", {} the reason
    NAME_HAS_CONTROL_CHARACTERS,  // "il nome non puo' contenere caratteri di controllo"
    NAME_TOO_LONG,                // "il nome e' troppo lungo"
    PLANTED_LINK,    // "il nome e' un collegamento simbolico di un altro utente, in una cartella
                     // condivisa"
    FOLDER_MISSING,  // "la cartella non esiste"
    NO_PERMISSION_TO_WRITE,   // "non hai il permesso di scrivere li'"
    DISK_READ_ONLY,           // "il disco e' di sola lettura"
    DISK_FULL,                // "il disco e' pieno"
    FOLDER_IN_THE_WAY,        // "c'e' gia' una cartella con quel nome"
    SPECIAL_FILE_IN_THE_WAY,  // "c'e' gia' un file speciale con quel nome"
    TOO_MANY_LINKS,           // "troppi collegamenti simbolici"
    WRITE_ERROR,              // "errore di scrittura sul disco"
    FILE_MISSING,             // "il file \"{}\" non esiste", {} the file's name
    FILE_IS_FOLDER,           // "\"{}\" e' una cartella", {} the file's name
    FILE_NOT_REGULAR,         // "\"{}\" non e' un file normale", {} the file's name
    NO_PERMISSION_TO_READ,    // "non hai il permesso di leggere il file"
    FILE_UNREADABLE,          // "il file non si puo' leggere"
    READ_ERROR,               // "errore di lettura del file"
    NOT_A_SAVED_GAME,         // "il file non e' una partita di questo gioco, oppure e' danneggiato"

    // The main menu and the instructions. The menu's choices stay 1 to 4 whatever its text.
    MENU,                 // "Menu principale:\n" and the four choices, then "Scelta "
    MENU_HINT,            // "Scrivi il numero di una voce del menu, da 1 a 4.\nScelta "
    MENU_INVALID_CHOICE,  // "Scelta non valida.\n"
    // The instructions, in the order shown; the ones about a word the game's vocabulary takes
    // for itself (SEVERAL_COMMANDS_THEN for POI, UNDO for ANNULLA...) are left out.
    INSTRUCTIONS_CASE_AND_ACCENTS,       // capitals and accents, and a blank line
    INSTRUCTIONS_MOVEMENT,               // "--- Movimento ---" and the six directions
    INSTRUCTIONS_MOVEMENT_IN_WORDS,      // "Va bene anche VAI A NORD, VAI VERSO EST e cosi' via.\n"
    INSTRUCTIONS_CLIMBING,               // "SALI e SCENDI portano in alto e in basso.\n"
    INSTRUCTIONS_MOVEMENT_END,           // VAI and the name of a place; ends the first page
    INSTRUCTIONS_COMMANDS,               // "--- Comandi ---" with examples
    INSTRUCTIONS_THINGS,                 // commands of the world model, in games that use it
    INSTRUCTIONS_SEVERAL_COMMANDS,       // several commands on a line
    INSTRUCTIONS_SEVERAL_COMMANDS_THEN,  // "  N POI APRI LA PORTA POI PRENDI LA CHIAVE\n"
    INSTRUCTIONS_PRONOUNS,               // PRENDILO, ESAMINALA, APRILI...
    INSTRUCTIONS_ALL,                    // PRENDI TUTTO and LASCIA TUTTO; ends the second page
    INSTRUCTIONS_ABBREVIATIONS,          // "--- Comandi abbreviati ---", the directions and G
    INSTRUCTIONS_EXAMINE,                // "  X                  ESAMINA\n"
    INSTRUCTIONS_LOOK,                   // "  L                  GUARDA\n"
    INSTRUCTIONS_INVENTORY,              // "  I                  INVENTARIO\n"
    INSTRUCTIONS_REPEAT,                 // "  ANCORA             ripete l'ultimo comando\n"
    INSTRUCTIONS_CORRECT,                // OOPS <parola>
    INSTRUCTIONS_GAME_CONTROL,           // "--- Gestione della partita ---" and its commands
    INSTRUCTIONS_UNDO,                   // ANNULLA
    INSTRUCTIONS_CONTROL_END,            // ISTRUZIONI; ends the third page
    INSTRUCTIONS_HINTS,                  // "--- Consigli per giocare ---", the fourth page

    // The parser's question when a command's words fit several objects in reach, in a game whose
    // objects may share words, and the replies of the world model (WorldModel.h), in games that
    // switch it on. Templates get the object's name with its definite article ("la chiave
    // d'oro"), made from its name in the listing ("una chiave d'oro"), unless said otherwise.
    WHICH_ONE,  // "Quale intendi: {}?\n", {} the names of the objects meant, joined by commas and a
                // final "o"
    DARK_HERE,  // "E' buio pesto: non vedi niente.\n", the description of a dark place
    TOO_DARK,   // "E' troppo buio per vederci qualcosa.\n", examining in the dark
    CONTENTS,  // "{} vedi: ", {} where ("Nell'armadietto", "Sul tavolo"); the list and ".\n" follow
    NOTHING_INSIDE,      // "Dentro non c'e' niente.\n", an open container examined
    NOTHING_ON_TOP,      // "Sopra non c'e' niente.\n", a supporter examined
    LOOK_INSIDE_CLOSED,  // "Per guardarci dentro, devi aprire {}.\n", a closed container examined
    OPENED,          // "Apri {}.\n", {} the definite name ("l'armadietto"), as in every reply below
    ALREADY_OPEN,    // "Non puoi aprire {} piu' di cosi'.\n"
    OPEN_LOCKED,     // "Niente da fare: {} non si apre senza la chiave giusta.\n"
    CLOSE_NOTHING,   // "Che cosa vuoi chiudere?\n"
    NOT_CLOSABLE,    // "Ma ti sembra che si possa chiudere?!?\n"
    CLOSED,          // "Chiudi {}.\n"
    ALREADY_CLOSED,  // "Non puoi chiudere {} piu' di cosi'.\n"
    UNLOCK_NOTHING,  // "Che cosa vuoi sbloccare?\n"
    UNLOCK_WITH_WHAT,  // "Con che cosa vuoi sbloccare {}?\n"
    LOCK_NOTHING,      // "Che cosa vuoi bloccare?\n"
    LOCK_WITH_WHAT,    // "Con che cosa vuoi bloccare {}?\n"
    NO_LOCK,           // "Non c'e' nessuna serratura.\n"
    NOT_LOCKED,        // "Non c'e' niente da sbloccare.\n"
    ALREADY_LOCKED,    // "Non c'e' niente da bloccare: la serratura e' gia' chiusa.\n"
    WRONG_KEY,    // "Non funziona: {} non entra nella serratura.\n", {} the object tried as the key
    UNLOCKED,     // "Con un clic, sblocchi {}.\n"
    LOCKED,       // "Con un clic, blocchi {}.\n"
    CLOSE_FIRST,  // "Prima devi chiudere {}.\n"
    OPEN_FIRST,   // "Prima devi aprire {}.\n", a closed container or door in the way
    PUT_NOTHING,  // "Che cosa vuoi mettere, e dove?\n"
    PUT_WHERE,    // "Dimmi anche dove.\n"
    NOT_A_HOLDER,        // "Li' non ci puoi mettere niente.\n"
    PUT_IN_ITSELF,       // "Non puoi mettere una cosa dentro se stessa.\n"
    PUT_DONE,            // "Fatto.\n"
    REMOVE_NOTHING,      // "Che cosa vuoi togliere?\n"
    NOT_IN_THERE,        // "Li' non c'e'.\n"
    LIGHT_NOTHING,       // "Che cosa vuoi accendere?\n"
    NOT_LIGHTABLE,       // "Non e' una cosa che si accende.\n"
    LIT,                 // "Accendi {}.\n"
    ALREADY_LIT,         // "Non puoi accendere {} piu' di cosi'.\n"
    EXTINGUISH_NOTHING,  // "Che cosa vuoi spegnere?\n"
    NOT_EXTINGUISHABLE,  // "Non e' una cosa che si spegne.\n"
    EXTINGUISHED,        // "Spegni {}.\n"
    ALREADY_OFF,         // "Non puoi spegnere {} piu' di cosi'.\n"

    COUNT
};

}  // namespace messages

}  // namespace ternorbis
