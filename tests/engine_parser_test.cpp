#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/EngineTestWorld.h"

using namespace ternorbis;

TEST(EngineParser, RefusesWordsItCannotResolveAndSkipsIgnorableOnes) {
    // Replies give the refused word in capitals without trailing punctuation, as 'XYZZY' from
    // "Prendi la Xyzzy!".
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > xyzzy
        Non conosco il verbo 'XYZZY'.\n
        # Articles are ignorable only after the first word.
        > il gatto
        Non conosco il verbo 'IL'.\n
        > Prendi la Xyzzy!
        Non conosco la parola 'XYZZY'.\n
        > prendi felce
        FELCE? Qui non ne vedo.\n
        # An object out of play is nowhere to be seen.
        > guarda la torta
        TORTA? Qui non ne vedo.\n
        # The first word that fails decides the reply.
        > prendi felce xyzzy
        FELCE? Qui non ne vedo.\n
        !XYZZY
        > prendi xyzzy felce
        Non conosco la parola 'XYZZY'.\n
        !FELCE
        # The first word is never checked for visibility.
        > torta
        Non ho capito.\n
        !Qui non ne vedo
        > prendi il la
        Magari dimmi anche cosa vuoi prendere...\n
        # The world's own ignorable words work like the standard ones.
        > prendi per la chiave
        Fatto.\n
        # A term that names no object is accepted anywhere.
        > prendi nuvola
        Non ho capito. Cosa vuoi prendere?!?\n
        > prendi prendi
        Non ho capito. Cosa vuoi prendere?!?\n
        # A carried object is accepted anywhere, an object lying elsewhere is not.
        > e
        > guarda chiave
        Una piccola chiave d'ottone.\n
        > guarda micio
        Un gatto nero che ti fissa.\n
        > prendi porta
        PORTA? Qui non ne vedo.\n
    )");
}

TEST(EngineParser, AAndIAreTermsAsFirstWordAndIgnorableAfterIt) {
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > a
        Il soffitto e' troppo alto per arrampicarti.\n
        > i
        Possiedi:\n- Un bel nulla.\n
        > vai a nuvola
        Per spostarti da un luogo all'altro, basta dirmi la direzione: N, S, E, O, A, B\n
        > prendi i xyzzy
        Non conosco la parola 'XYZZY'.\n
        > dai chiave a porta
        Non mi sembra una buona idea.\n
        # A trailing A is skipped as well, leaving an ordinary take.
        > prendi chiave a
        Fatto.\n
    )");
}

// A line can hold letters and yet no command: the word that joins two commands, alone.
TEST(EngineParser, ALineWithoutACommandIsRefusedWithoutTimePassing) {
    // The absence of DRIN after each POI line shows no turn passed; the bell rings only on CANTA,
    // the next real turn.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > suona
        > poi
        Eh?!?\n
        !DRIN
        > poi, . poi
        Eh?!?\n
        !DRIN
        > canta
        DRIN!
    )");
}
