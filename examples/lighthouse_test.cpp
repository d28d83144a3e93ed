// A test of "Il faro" played as a transcript, with no test framework: it prints what did not
// match and fails. Any framework can report the same messages instead.
#include <iostream>

#include <ternorbis/testing/Transcript.h>

#include "Lighthouse.h"

using namespace ternorbis;

int main() {
    // The shortest road to the victory: through the cupboard, the locked door and the dark
    // stairwell, up to the lamp that shares a word with the one the player carries.
    const auto played = PlayTranscript<Lighthouse>(R"(
        Menu principale:
        > 1
        E' una notte di tempesta.
        >
        Sei nella casetta del guardiano del faro
        Sul tavolo vedi: un biglietto e una piccola lampada.
        > apri la credenza
        Nella credenza vedi: una scatola di fiammiferi e una grossa chiave.
        > prendi la scatola di fiammiferi
        Fatto.
        > prendi la chiave
        > prendi la piccola lampada
        > e
        > apri la porta con la chiave
        Apri la porta di ferro.
        > n
        E' buio pesto
        !Sei dentro
        > accendi la lampada
        Sei dentro il faro, dove una scala a chiocciola
        > a
        > accendi la lampada
        Quale intendi: la grande lampada o la piccola lampada?
        > la grande
        Hai vinto!
    )");
    if (!played.failures.empty()) {
        std::cerr << DescribeFailures(played.failures);
        return 1;
    }
    std::cout << "Il faro plays as its transcript says.\n";
    return 0;
}
