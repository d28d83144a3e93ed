// A test of "Il faro" played as a transcript, with no test framework: it prints what did not
// match and fails. Any framework can report the same messages instead.
#include <iostream>

#include <ternorbis/testing/Transcript.h>

#include "Lighthouse.h"

using namespace ternorbis;

int main() {
    const auto played = PlayTranscript<Lighthouse>(R"(
        Menu principale:
        > 1
        E' una notte di tempesta.
        >
        Sei nella casetta del guardiano del faro
        > prendi i fiammiferi
        Fatto.
        > e
        Sei ai piedi del faro
        > a
        > accendi la lampada
        Hai vinto!
    )");
    if (!played.failures.empty()) {
        std::cerr << DescribeFailures(played.failures);
        return 1;
    }
    std::cout << "Il faro plays as its transcript says.\n";
    return 0;
}
