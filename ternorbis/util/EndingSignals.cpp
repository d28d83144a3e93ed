#include <ternorbis/util/EndingSignals.h>

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace ternorbis {

namespace Ludo {

namespace {

// A signal handler may do no more than set such a flag, so the process's one note of it lives
// here.
volatile std::sig_atomic_t noted = 0;
bool catching = false;

void Note(int signal) {
    noted = signal;
}

}  // namespace

void CatchEndingSignals() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read waiting for the player must return to see the note.
    action.sa_flags = 0;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    catching = true;
}

bool CatchingEndingSignals() {
    return catching;
}

int EndingSignal() {
    return noted;
}

void EndByEndingSignal() {
    const int signal = noted;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace Ludo

}  // namespace ternorbis
