/*
 * Builds the notary's house on the world model. BuildWorld sets up the standard vocabulary and
 * takes the world model from the world tables. It then adds places, scenery words, terms and
 * objects to the tables, and only after that lets the model turn objects into doors, containers,
 * supporters, fixtures and lights, and some places dark. ShowTitle prints the title, and
 * ShowPrologue prints the opening and puts the player in the hall.
 */
#include "bench/ModelGame.h"

#include <utility>

#include <ternorbis/engine/StandardTerms.h>
#include <ternorbis/world/WorldModel.h>

using namespace ternorbis;

// The IO manager goes on to OrbisGame: bench/model_game.cpp builds the game with none, while the
// turn benchmarks pass a BenchConsole.
ModelGame::ModelGame(std::unique_ptr<IOManager> io) : OrbisGame(std::move(io)) {}

void ModelGame::ShowTitle() {
    GetIO()->Print("=== LA CASA DEL NOTAIO ===\n\n");
}

void ModelGame::ShowPrologue() {
    GetIO()->Print(
        "\nIl notaio e' partito per le terme e ha lasciato a te le chiavi di casa, con\n"
        "l'ordine di non toccare niente. Cominci subito a toccare tutto.\n");
    // The player starts in the hall, not in the garden where the portone stands; from here the
    // turn mix's first move, "e", leads to the kitchen.
    MoveTo(HALL);
}

void ModelGame::BuildWorld(WorldTables& world) {
    SetupStandardVocabulary(world);
    // Every door, container, supporter, light and dark place below goes through this model, and
    // always after AddObject has added the object it names.
    WorldModel& model = UseWorldModel(world);

    // The exits a door joins are the door's: AddDoor sets them both ways.
    world.AddLocation(GARDEN, "Sei in giardino.",
                      "Sei nel giardino del notaio, tra siepi potate col righello. A nord, il\n"
                      "portone della villa.",
                      0, 0, 0, 0, 0, 0);
    // The six numbers are the exits in the order north, south, east, west, up, down, as the
    // descriptions bear out. The hall leads north to CORRIDOR, east to KITCHEN and up to LANDING,
    // and leaves south and west 0 for the portone and the library door.
    world.AddLocation(HALL, "Sei nell'atrio.",
                      "Sei nell'atrio, che sa di cera e di carta bollata. A est la cucina, a\n"
                      "ovest la porta della biblioteca, a nord un corridoio; una scala sale al\n"
                      "piano di sopra, e a sud il portone da' sul giardino.",
                      CORRIDOR, 0, KITCHEN, 0, LANDING, 0);
    // The kitchen's down exit stays 0; the trapdoor's AddDoor gives it, and gives the cellar's up
    // exit with it.
    world.AddLocation(KITCHEN, "Sei in cucina.",
                      "Sei in una cucina lucida come un tavolo da firme. Nel pavimento c'e' una\n"
                      "botola; a ovest si torna nell'atrio.",
                      0, 0, 0, HALL, 0, 0);
    // The cellar, like the library and the study, has no exit of its own, so each is reached only
    // through its door.
    world.AddLocation(CELLAR, "Sei in cantina.",
                      "Sei in una cantina fresca, con l'aria di chi custodisce segreti e\n"
                      "bottiglie. La botola e' in alto.",
                      0, 0, 0, 0, 0, 0);
    world.AddLocation(LIBRARY, "Sei in biblioteca.",
                      "Sei in biblioteca: codici, pandette e raccolte di leggi fino al soffitto.\n"
                      "La porta, a est, da' sull'atrio.",
                      0, 0, 0, 0, 0, 0);
    // The corridor's north is 0 for the study door, and its south leads back to HALL, the reverse
    // of the hall's north.
    world.AddLocation(CORRIDOR, "Sei nel corridoio.",
                      "Sei in un corridoio stretto. A nord la porta dello studio, a est il\n"
                      "bagno, a sud l'atrio.",
                      0, HALL, BATHROOM, 0, 0, 0);
    world.AddLocation(STUDY, "Sei nello studio.",
                      "Sei nello studio del notaio, dove ogni cosa e' in triplice copia.", 0, 0, 0,
                      0, 0, 0);
    world.AddLocation(BATHROOM, "Sei in bagno.",
                      "Sei in un bagno di marmo, freddo come una parcella. A ovest il corridoio.",
                      0, 0, 0, CORRIDOR, 0, 0);
    // The landing has both vertical exits, up to ATTIC and down to HALL, the reverse of the
    // attic's down and the hall's up.
    world.AddLocation(LANDING, "Sei sul pianerottolo.",
                      "Sei sul pianerottolo. A est la camera da letto, a ovest quella degli\n"
                      "ospiti; una scaletta sale in soffitta e la scala scende nell'atrio.",
                      0, 0, BEDROOM, GUEST_ROOM, ATTIC, HALL);
    world.AddLocation(BEDROOM, "Sei in camera da letto.",
                      "Sei nella camera da letto del notaio, ordinata come un archivio.", 0, 0, 0,
                      LANDING, 0, 0);
    // The guest room's east leads back to LANDING, the reverse of the landing's west.
    world.AddLocation(GUEST_ROOM, "Sei nella camera degli ospiti.",
                      "Sei nella camera degli ospiti, dove non dorme nessuno da anni.", 0, 0,
                      LANDING, 0, 0, 0);
    world.AddLocation(ATTIC, "Sei in soffitta.",
                      "Sei in soffitta, tra ragnatele e scatoloni. La scaletta scende.", 0, 0, 0, 0,
                      0, LANDING);
    // Scenery words belong to a place: the garden's come without a text of their own, the
    // library's with one.
    world.AddScenery(GARDEN, "siepi siepe righello");
    world.AddScenery(LIBRARY, "codici pandette leggi", "Tutte in ordine alfabetico, purtroppo.");

    // Names share words: three keys, two books, two bottles, two doors and a portone.
    world.AddTerm(FRONT_DOOR, "portone");
    world.AddTerm(BENCH, "panchina");
    world.AddTerm(NEWSPAPER, "giornale quotidiano");
    world.AddTerm(COAT_RACK, "attaccapanni");
    world.AddTerm(HAT, "cappello cilindro");
    world.AddTerm(UMBRELLA_STAND, "portaombrelli");
    world.AddTerm(UMBRELLA, "ombrello nero");
    world.AddTerm(CUPBOARD, "credenza");
    world.AddTerm(JAR, "barattolo vetro");
    world.AddTerm(BISCUITS, "biscotti biscotto burro");
    world.AddTerm(KITCHEN_TABLE, "tavolo");
    world.AddTerm(KNIFE, "coltello");
    world.AddTerm(BREAD, "pagnotta pane");
    world.AddTerm(IRON_KEY, "chiave ferro");
    world.AddTerm(STOVE, "stufa ghisa");
    world.AddTerm(KITCHEN_WINDOW, "finestra");
    world.AddTerm(TRAPDOOR, "botola");
    world.AddTerm(BARREL, "botte");
    world.AddTerm(WINE, "bottiglia vino");
    world.AddTerm(RACK, "rastrelliera");
    world.AddTerm(VINEGAR, "bottiglia aceto");
    // LIBRARY_DOOR and STUDY_DOOR share "porta" but stand in HALL and CORRIDOR; the turn mix types
    // "apri la porta" only in the hall.
    world.AddTerm(LIBRARY_DOOR, "porta biblioteca");
    world.AddTerm(DESK, "scrivania");
    world.AddTerm(LAMP, "lampada lume olio");
    world.AddTerm(RED_BOOK, "libro rosso");
    world.AddTerm(BLUE_BOOK, "libro blu");
    world.AddTerm(BOOKCASE, "scaffali scaffale");
    world.AddTerm(STUDY_DOOR, "porta studio");
    world.AddTerm(SAFE, "cassaforte");
    world.AddTerm(GOLD_COIN, "moneta oro");
    world.AddTerm(WILL, "testamento");
    world.AddTerm(PORTRAIT, "ritratto quadro");
    world.AddTerm(MIRROR, "specchio");
    world.AddTerm(BATHROOM_CABINET, "armadietto");
    world.AddTerm(SOAP, "saponetta sapone");
    world.AddTerm(BRASS_KEY, "chiave ottone");
    world.AddTerm(BED, "letto");
    world.AddTerm(WARDROBE, "armadio guardaroba");
    world.AddTerm(GOLD_KEY, "chiave oro");
    world.AddTerm(CHEST, "baule");
    world.AddTerm(BLANKET, "coperta lana");
    world.AddTerm(MATCHES, "scatola fiammiferi");
    world.AddTerm(TRUNK, "cassapanca");
    world.AddTerm(DOLL, "bambola pezza");
    world.AddTerm(CANDLE, "candela");

    // Where a thing is held by another, its location here is NOWHERE: PutIn decides.
    const auto thing = [&world](int id, const char* name, const char* text, int location) {
        // Each object here is a KIND_THING with false as AddObject's fifth argument; only the id,
        // name, text and place differ.
        world.AddObject(id, name, text, location, false, KIND_THING);
    };
    // Each door object is placed in the place its AddDoor names first: FRONT_DOOR in GARDEN,
    // LIBRARY_DOOR in HALL, TRAPDOOR in KITCHEN and STUDY_DOOR in CORRIDOR.
    thing(FRONT_DOOR, "un portone", "Un portone di quercia con un batacchio a forma di timbro.",
          GARDEN);
    thing(BENCH, "una panchina", "Una panchina di pietra, fredda anche ad agosto.", GARDEN);
    // NOWHERE until PutIn lays it on BENCH, once BENCH has been made a supporter.
    thing(NEWSPAPER, "un giornale", "Il giornale di ieri, aperto sulla pagina dei decessi.",
          NOWHERE);
    thing(COAT_RACK, "un attaccapanni", "Un attaccapanni di ottone, lucidato a specchio.", HALL);
    thing(HAT, "un cappello a cilindro", "Un cilindro nero, un po' impolverato.", NOWHERE);
    thing(UMBRELLA_STAND, "un portaombrelli", "Un portaombrelli di ceramica.", HALL);
    thing(UMBRELLA, "un ombrello nero", "Un ombrello nero con il manico d'osso.", NOWHERE);
    thing(CUPBOARD, "una credenza", "Una credenza di noce con le ante a vetri.", KITCHEN);
    thing(JAR, "un barattolo di vetro", "Un barattolo di vetro con il tappo a vite.", NOWHERE);
    thing(BISCUITS, "dei biscotti al burro",
          "Biscotti al burro, di quelli per le grandi occasioni.", NOWHERE);
    thing(KITCHEN_TABLE, "un tavolo", "Un tavolo di marmo, da impastare o da firmare.", KITCHEN);
    thing(KNIFE, "un coltello da pane", "Un coltello da pane, seghettato.", NOWHERE);
    thing(BREAD, "una pagnotta", "Una pagnotta di ieri, dura come una sentenza.", NOWHERE);
    thing(IRON_KEY, "una chiave di ferro", "Una chiave di ferro, grossa e arrugginita.", NOWHERE);
    thing(STOVE, "una stufa", "Una stufa di ghisa, spenta.", KITCHEN);
    thing(KITCHEN_WINDOW, "una finestra", "Dalla finestra si vede l'orto.", KITCHEN);
    thing(TRAPDOOR, "una botola", "Una botola di legno con un lucchetto.", KITCHEN);
    thing(BARREL, "una botte", "Una botte di rovere, scoperchiata.", CELLAR);
    thing(WINE, "una bottiglia di vino", "Un rosso d'annata: la data e' quella del rogito.",
          NOWHERE);
    thing(RACK, "una rastrelliera", "Una rastrelliera per le bottiglie, quasi vuota.", CELLAR);
    thing(VINEGAR, "una bottiglia d'aceto", "Aceto. Un tempo era vino, poi ha cambiato idea.",
          NOWHERE);
    thing(LIBRARY_DOOR, "una porta", "La porta della biblioteca, di legno scuro.", HALL);
    thing(DESK, "una scrivania", "Una scrivania con il piano di cuoio verde.", LIBRARY);
    thing(LAMP, "una lampada a olio", "Una lampada a olio, di quelle che non si rompono mai.",
          NOWHERE);
    thing(RED_BOOK, "un libro rosso", "Il codice civile, annotato a matita.", NOWHERE);
    thing(BLUE_BOOK, "un libro blu", "Il codice penale, intonso.", NOWHERE);
    thing(BOOKCASE, "degli scaffali", "Scaffali fino al soffitto, carichi di codici.", LIBRARY);
    thing(STUDY_DOOR, "una porta", "La porta dello studio, con una targa d'ottone.", CORRIDOR);
    thing(SAFE, "una cassaforte", "Una cassaforte grigia, pesante come un debito.", STUDY);
    thing(GOLD_COIN, "una moneta d'oro", "Un marengo d'oro. Il notaio lo conta ogni sera.",
          NOWHERE);
    thing(WILL, "un testamento", "Il testamento di un cliente. Meglio non leggerlo.", NOWHERE);
    thing(PORTRAIT, "un ritratto", "Il notaio, dipinto mentre timbra qualcosa.", STUDY);
    thing(MIRROR, "uno specchio", "Ti vedi: hai l'aria di chi tocca tutto.", BATHROOM);
    thing(BATHROOM_CABINET, "un armadietto", "Un armadietto a muro, bianco.", BATHROOM);
    thing(SOAP, "una saponetta", "Una saponetta alla lavanda, mai usata.", NOWHERE);
    thing(BRASS_KEY, "una chiave d'ottone", "Una chiave d'ottone, con un'etichetta: STUDIO.",
          NOWHERE);
    thing(BED, "un letto", "Un letto a una piazza, rifatto al millimetro.", BEDROOM);
    thing(WARDROBE, "un armadio", "Un armadio a due ante, con lo specchio dentro.", BEDROOM);
    thing(GOLD_KEY, "una chiave d'oro", "Una chiave d'oro, piccola e preziosa.", NOWHERE);
    thing(CHEST, "un baule", "Un baule da viaggio, pieno di adesivi di terme.", GUEST_ROOM);
    thing(BLANKET, "una coperta di lana", "Una coperta di lana che punge solo a guardarla.",
          NOWHERE);
    thing(MATCHES, "una scatola di fiammiferi", "Fiammiferi da cucina, quasi tutti.", NOWHERE);
    thing(TRUNK, "una cassapanca", "Una cassapanca senza coperchio.", ATTIC);
    thing(DOLL, "una bambola di pezza", "Una bambola di pezza con un occhio solo.", NOWHERE);
    thing(CANDLE, "una candela", "Una candela a meta'.", ATTIC);

    // Each AddDoor names the door, the place it is in, the direction from there and the place
    // across. FRONT_DOOR joins GARDEN's north to HALL, whose south the hall left 0.
    model.AddDoor(FRONT_DOOR, GARDEN, terms::NORTH, HALL);
    // The portone is made openable with true and the library door with false; the turn mix opens
    // the library door before it goes west, and never touches the portone.
    model.MakeOpenable(FRONT_DOOR, true);
    model.AddDoor(LIBRARY_DOOR, HALL, terms::WEST, LIBRARY);
    model.MakeOpenable(LIBRARY_DOOR, false);
    model.AddDoor(TRAPDOOR, KITCHEN, terms::DOWN, CELLAR);
    // The trapdoor is locked with IRON_KEY: the mix opens it with "apri la botola con la chiave di
    // ferro" before going down, and closes it the same way on the way back.
    model.MakeLockable(TRAPDOOR, IRON_KEY, true);
    model.AddDoor(STUDY_DOOR, CORRIDOR, terms::NORTH, STUDY);
    // The study door is locked with BRASS_KEY, which lies in the bathroom cabinet, so the study
    // and its safe stay out of the mix's round.
    model.MakeLockable(STUDY_DOOR, BRASS_KEY, true);

    // BENCH is fixed with a text of its own, while COAT_RACK, KITCHEN_TABLE and others are fixed
    // without one.
    model.MakeSupporter(BENCH);
    model.MakeFixed(BENCH, "E' murata nel vialetto.");
    model.PutIn(NEWSPAPER, BENCH);
    model.MakeSupporter(COAT_RACK);
    model.MakeFixed(COAT_RACK);
    model.PutIn(HAT, COAT_RACK);
    model.MakeContainer(UMBRELLA_STAND);
    model.PutIn(UMBRELLA, UMBRELLA_STAND);
    model.MakeContainer(CUPBOARD);
    model.MakeOpenable(CUPBOARD, false);
    model.MakeFixed(CUPBOARD, "Pesa quanto un'eredita'.");
    // The jar is an openable container inside the openable cupboard. The mix takes it out, opens
    // it, looks at the biscuits, closes it and puts it back.
    model.MakeContainer(JAR);
    model.MakeOpenable(JAR, false);
    // JAR goes into CUPBOARD and then BISCUITS into JAR, two levels of holding.
    model.PutIn(JAR, CUPBOARD);
    model.PutIn(BISCUITS, JAR);
    model.MakeSupporter(KITCHEN_TABLE);
    model.MakeFixed(KITCHEN_TABLE);
    model.PutIn(KNIFE, KITCHEN_TABLE);
    model.PutIn(BREAD, KITCHEN_TABLE);
    // The iron key starts on the kitchen table, where the mix leaves it again with "metti la
    // chiave di ferro sul tavolo".
    model.PutIn(IRON_KEY, KITCHEN_TABLE);
    model.MakeFixed(STOVE, "E' di ghisa: servirebbero tre traslocatori e un notaio.");
    // The window is an object made scenery, unlike the place-level scenery words added with
    // AddScenery.
    model.MakeScenery(KITCHEN_WINDOW);

    // With the cellar dark and the lamp on the library desk made a light source with false, the
    // mix lights the lamp before going down, then looks once with it out and once with it lit.
    model.MakeDark(CELLAR);
    model.MakeContainer(BARREL);
    model.MakeFixed(BARREL);
    model.PutIn(WINE, BARREL);
    model.MakeSupporter(RACK);
    model.MakeFixed(RACK);
    model.PutIn(VINEGAR, RACK);

    model.MakeSupporter(DESK);
    model.MakeFixed(DESK);
    model.PutIn(LAMP, DESK);
    model.PutIn(RED_BOOK, DESK);
    model.PutIn(BLUE_BOOK, DESK);
    model.MakeLightSource(LAMP, false);
    model.MakeScenery(BOOKCASE);

    model.MakeContainer(SAFE);
    // The safe's key, GOLD_KEY, lies in the bedroom wardrobe, upstairs from the locked study that
    // holds the safe.
    model.MakeLockable(SAFE, GOLD_KEY, true);
    model.MakeFixed(SAFE, "Neanche per sogno: e' murata.");
    model.PutIn(GOLD_COIN, SAFE);
    model.PutIn(WILL, SAFE);
    model.MakeFixed(PORTRAIT, "Il notaio ti guarda storto: meglio lasciarlo dov'e'.");

    // The mirror is scenery and is not made fixed, unlike the portrait beside it in the study.
    model.MakeScenery(MIRROR);
    model.MakeContainer(BATHROOM_CABINET);
    model.MakeOpenable(BATHROOM_CABINET, false);
    model.MakeFixed(BATHROOM_CABINET);
    model.PutIn(SOAP, BATHROOM_CABINET);
    // The brass key shares the cabinet with the soap; it is the only key to the study door.
    model.PutIn(BRASS_KEY, BATHROOM_CABINET);

    model.MakeSupporter(BED);
    model.MakeFixed(BED);
    model.MakeContainer(WARDROBE);
    model.MakeOpenable(WARDROBE, false);
    model.MakeFixed(WARDROBE);
    // GOLD_KEY is the safe's key, kept in a fixed, openable wardrobe.
    model.PutIn(GOLD_KEY, WARDROBE);
    model.MakeContainer(CHEST);
    model.MakeOpenable(CHEST, false);
    // Unlike the wardrobe, the chest is not made fixed, and it holds BLANKET and MATCHES.
    model.PutIn(BLANKET, CHEST);
    model.PutIn(MATCHES, CHEST);

    // The attic is dark too; CANDLE is its light source, made with false like the lamp, and the
    // matches lie in the guest room's chest.
    model.MakeDark(ATTIC);
    model.MakeContainer(TRUNK);
    model.MakeFixed(TRUNK);
    model.PutIn(DOLL, TRUNK);
    model.MakeLightSource(CANDLE, false);
}
