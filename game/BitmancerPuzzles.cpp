/*
 * Handles the puzzles that lead to the finale. The movement overrides guard the study door, the
 * portal and the villa's exit. Reading the book and examining the ficus raise the two phrase
 * flags. The chicken's states and cooking timer lead to the key that opens the study, and petting
 * the dog opens the portal. For the revolver, its carried location and the PISTOL_IN_HAND flag
 * together tell whether it is absent, pocketed or drawn.
 */
#include "game/Bitmancer.h"

using namespace ternorbis;

using namespace BitmancerIds;

bool Bitmancer::BeforeTurn() {
    // Returns true in every case except a drawn revolver in the atrium. That case kills the player
    // before any command is carried out, and the method then returns false.
    if (GetInt(PISTOL_IN_HAND) == 0 || GetCurrentLocation() != ATRIUM) {
        return true;
    }
    IOManager& io = *GetIO();
    io.Print("\nSei nell'ingresso.\nIl cane vede che hai in mano una pistola...\n");
    io.WaitForEnter();
    io.Print("... non sapendo se sei un nemico oppure no, pensa bene di attaccarti.\n");
    io.Print(
        "Tenti di reagire, ma la pistola ti cade, e sei alla merce' di questo tenero "
        "cucciolo...\n");
    io.WaitForEnter();
    io.Print("... che ti uccide senza esitazione.\n");
    Die();
    return false;
}

void Bitmancer::GoNorth() {
    // Until OpenStudyDoor has opened the door, the engine's move north from the landing is
    // skipped.
    if (GetCurrentLocation() == LANDING && GetObject(STUDY_DOOR).GetState() != STATE_OPEN) {
        GetIO()->Print("La porta e' chiusa: non puoi passare.\n");
        return;
    }
    OrbisGame::GoNorth();
}

void Bitmancer::GoWest() {
    // Only PetDog opens the portal, and SayFirstPhrase shuts it again.
    if (GetCurrentLocation() == ATRIUM && GetObject(PORTAL).GetState() != STATE_OPEN) {
        GetIO()->Print("Il portale e' chiuso: non puoi passare.\n");
        return;
    }
    OrbisGame::GoWest();
}

// The atrium has no east exit in its data: the way out is the end of the mission.
void Bitmancer::GoEast() {
    IOManager& io = *GetIO();
    // Asking first means a mistaken command costs nothing: answering no leaves the player in the
    // atrium.
    if (GetCurrentLocation() == ATRIUM) {
        io.Print("Attenzione, di qua c'e' l'uscita! Se scappi...\n\n");
        if (io.AskYesNo("Vuoi davvero uscire dalla villa? (S/N)")) {
            io.Print("Scappi, e abbandoni la missione.\n");
            io.Print(
                "Il Conte non te lo perdonera'... lo sapevi che ha una morbosa\n"
                "passione per la ghigliottina?\n");
            // Fleeing the mission counts as a death, not a victory.
            Die();
        }
        return;
    }
    // East from the hall is barred while the portal is not open, which keeps the player trapped
    // after SayFirstPhrase.
    if (GetCurrentLocation() == BLUE_HALL && GetObject(PORTAL).GetState() != STATE_OPEN) {
        io.Print("Il portale e' chiuso: non puoi passare.\n");
        return;
    }
    OrbisGame::GoEast();
}

void Bitmancer::ReadBook() {
    IOManager& io = *GetIO();
    io.Print("Una pagina ti colpisce: rappresenta un uomo con lunghi e disordinati capelli\n");
    io.Print("e una lunga barba incolta, vestito come un mago del Medioevo. Che eleganza!\n");
    io.Print("Sotto c'e' scritto, in caratteri gotici:\n\tGNU IS NOT UNIX\n");
    io.Print("Chissa' che cosa significa...\n");
    // Raises the flag SayFirstPhrase checks; reading the book again only sets it again.
    GetInt(KNOWS_FIRST_PHRASE) = 1;
}

void Bitmancer::ExamineFicus() {
    GetIO()->Print(
        "E' una normalissima pianta di ficus.\nSul vaso sono incise delle parole arcane:\n"
        "\tLOGICIEL LIBRE\n");
    // Raises the flag SaySecondPhrase checks.
    GetInt(KNOWS_SECOND_PHRASE) = 1;
}

void Bitmancer::OpenWardrobe() {
    ObObject& wardrobe = GetObject(WARDROBE);
    // Opening happens only once, so the chicken is placed in the pantry only the first time. It
    // cannot reappear after it has been moved or eaten.
    if (wardrobe.GetState() == STATE_OPEN) {
        GetIO()->Print("E' gia' aperto!\n");
        return;
    }
    wardrobe.SetState(STATE_OPEN);
    GetIO()->Print("Dentro l'armadio c'e' un pollo!\n");
    GetObject(CHICKEN).SetLocation(PANTRY);
}

void Bitmancer::TakeChicken() {
    // A chicken in the oven cannot be taken; in any other state, the engine's default take runs.
    if (GetObject(CHICKEN).GetState() == STATE_COOKING) {
        GetIO()->Print("No! Sta cuocendo!\n");
        return;
    }
    Take();
}

void Bitmancer::CookChicken() {
    IOManager& io = *GetIO();
    ObObject& chicken = GetObject(CHICKEN);
    // A roasted or cooking chicken is left alone, so the cooking timer is never restarted. A raw
    // one is marked as cooking and moved into the kitchen from wherever it was.
    if (chicken.GetState() == STATE_ROASTED) {
        io.Print("E' gia' cotto!\n");
    } else if (chicken.GetState() == STATE_COOKING) {
        io.Print("Sta cuocendo...\n");
    } else {
        io.Print("Dando prova di grande abilita' culinaria, prepari un ottimo pollo arrosto...\n");
        chicken.SetState(STATE_COOKING);
        // The chicken goes into the oven, out of the player's hands.
        chicken.SetLocation(KITCHEN);
        // The countdown starts at 11, and WaitForChicken cuts it short.
        GetTimer(COOKING_TIMER).Set(11);
    }
}

void Bitmancer::WaitForChicken() {
    Wait();
    // Waiting lets the oven finish: the chicken is ready at the end of this very turn.
    ObTimer& cooking = GetTimer(COOKING_TIMER);
    // Only a running timer is shortened, so waiting with no chicken in the oven starts nothing.
    if (cooking.IsActive()) {
        cooking.Set(1);
    }
}

void Bitmancer::ChickenReady() {
    IOManager& io = *GetIO();
    // The kitchen hears the ding directly. The atrium, pantry and blue hall hear it from the
    // kitchen, and every other place hears it from downstairs.
    switch (GetCurrentLocation()) {
        case KITCHEN:
            io.Print("*Ding!*\nIl pollo e' pronto!\n");
            break;
        case ATRIUM:
        case PANTRY:
        case BLUE_HALL:
            io.Print("Ho sentito un *Ding!*\nVeniva dalla cucina...\n");
            break;
        default:
            io.Print("Ho sentito un *Ding!*\nVeniva dal piano di sotto...\n");
            break;
    }
    // The chicken becomes roasted wherever the player stands, and it stays in the kitchen.
    GetObject(CHICKEN).SetState(STATE_ROASTED);
}

void Bitmancer::EatChicken() {
    IOManager& io = *GetIO();
    ObObject& chicken = GetObject(CHICKEN);
    // Only a roasted chicken yields the key. The chicken leaves the world and the key lands in the
    // player's current location, where it must still be taken before OpenStudyDoor accepts it.
    if (chicken.GetState() == STATE_ROASTED) {
        io.Print("Mangi il pollo, e di gusto pure!!!\n");
        io.WaitForEnter();
        io.Print("Un momento! C'e' qualcosa dentro il pollo! Una chiave!\n");
        chicken.SetLocation(NOWHERE);
        GetObject(KEY).SetLocation(GetCurrentLocation());
    } else if (chicken.GetState() == STATE_COOKING) {
        io.Print("No! Sta cuocendo!\n");
    } else {
        io.Print("Non lo voglio, e' crudo!!!\n");
    }
}

void Bitmancer::OpenStudyDoor() {
    IOManager& io = *GetIO();
    ObObject& door = GetObject(STUDY_DOOR);
    if (door.GetState() == STATE_OPEN) {
        io.Print("E' gia' aperta!\n");
    } else if (GetObject(KEY).GetLocation() == CARRIED) {
        io.Print("Adesso e' aperta!\n");
        door.SetState(STATE_OPEN);
    } else {
        io.Print("Non hai la chiave per questa porta.\n");
    }
}

void Bitmancer::PetDog() {
    IOManager& io = *GetIO();
    io.Print("Ti avvicini al cane per accarezzarlo... e lui...\n");
    io.WaitForEnter();
    io.Print("... apprezza le coccole, scodinzola e fa le feste!\n");
    ObObject& portal = GetObject(PORTAL);
    // Once the portal is open, petting only gets the dog's first reaction.
    if (portal.GetState() == STATE_OPEN) {
        return;
    }
    io.WaitForEnter();
    io.Print("Per ringraziarti, il cane si avvicina al portale, ed emette\ndegli strani guaiti.\n");
    io.Print("Sembra quasi una specie di codice segreto...\n");
    io.WaitForEnter();
    io.Print("... improvvisamente il portale si apre!\n");
    io.WaitForEnter();
    // An open portal lets GoWest pass from the atrium, and it is what SayFirstPhrase needs in the
    // hall.
    portal.SetState(STATE_OPEN);
}

void Bitmancer::FindPocketedPistol() {
    GetIO()->Print(
        "Dove hai messo la pistola? Non ricordi piu' in quale tasca...\n"
        "...e naturalmente la prima che provi e' sempre quella sbagliata.\n"
        "Eccola!\n");
    GetIO()->WaitForEnter();
}

void Bitmancer::PullOutPistol() {
    int& inHand = GetInt(PISTOL_IN_HAND);
    // Both callers have already made sure the revolver is carried, so a flag of 0 here means it is
    // pocketed.
    if (inHand != 0) {
        GetIO()->Print("L'hai gia' in pugno.\n");
        return;
    }
    FindPocketedPistol();
    inHand = 1;
}

void Bitmancer::TakePistol() {
    ObObject& revolver = GetObject(REVOLVER);
    // Taking a revolver that is already carried is read as drawing it.
    if (revolver.GetLocation() == CARRIED) {
        PullOutPistol();
        return;
    }
    if (GetCurrentLocation() == STUDY) {
        GetIO()->Print(
            "Ma chi e' quel pazzo che lascia una pistola carica in bella vista\n"
            "su una scrivania?\n");
    } else {
        GetIO()->Print("Ok.\n");
    }
    revolver.SetLocation(CARRIED);
    // A revolver picked up is drawn at once. Carrying it straight into the atrium is therefore
    // fatal unless it is pocketed first.
    GetInt(PISTOL_IN_HAND) = 1;
}

void Bitmancer::DrawPistol() {
    if (GetObject(REVOLVER).GetLocation() != CARRIED) {
        GetIO()->Print("Prima devi prenderla.\n");
        return;
    }
    PullOutPistol();
}

void Bitmancer::PocketPistol() {
    IOManager& io = *GetIO();
    if (GetObject(REVOLVER).GetLocation() != CARRIED) {
        io.Print("Non l'hai con te.\n");
        return;
    }
    int& inHand = GetInt(PISTOL_IN_HAND);
    if (inHand == 0) {
        io.Print("E' gia' in tasca.\n");
        return;
    }
    inHand = 0;
    io.Print("Ok.\n");
}

void Bitmancer::DropPistol() {
    IOManager& io = *GetIO();
    ObObject& revolver = GetObject(REVOLVER);
    if (revolver.GetLocation() != CARRIED) {
        io.Print("Non l'hai con te.\n");
        return;
    }
    int& inHand = GetInt(PISTOL_IN_HAND);
    if (inHand == 0) {
        // A pocketed revolver is dropped without asking.
        revolver.SetLocation(GetCurrentLocation());
    } else {
        // With the revolver in hand the player may only mean to put it away.
        const bool keep = io.AskYesNo(
            "Se vuoi che la metta in tasca, dimmi SI.\nSe vuoi che la lasci per terra, dimmi "
            "NO.\n");
        // Either answer lowers the hand flag; only NO also leaves the revolver on the floor. YES
        // therefore works the same as pocketing it.
        inHand = 0;
        if (!keep) {
            revolver.SetLocation(GetCurrentLocation());
        }
    }
    io.Print("Ok.\n");
}

void Bitmancer::ShootAtNothing() {
    // A carried revolver, drawn or pocketed, gets the same refusal here.
    if (GetObject(REVOLVER).GetLocation() == CARRIED) {
        GetIO()->Print("Non ne ho voglia. Dammi un bersaglio interessante su cui sparare.\n");
    } else {
        GetIO()->Print("Senza una pistola non puoi sparare!\n");
    }
}
