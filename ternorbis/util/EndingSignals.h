#pragma once

namespace ternorbis {

namespace Ludo {

// SIGINT, SIGTERM and SIGHUP, caught so that a program can end as if its input had ended,
// keeping what must not be lost, instead of dying in the middle of it. The handler only notes
// the signal; a call it interrupts returns EINTR rather than resuming, and readers that see
// that a signal came treat their input as ended.

// From now on the three signals are caught and noted.
void CatchEndingSignals();
// Whether CatchEndingSignals has been called.
bool CatchingEndingSignals();
// The last of the three signals to come, or 0.
int EndingSignal();
// Ends the process by the signal that came, as it would have ended without the handler.
[[noreturn]] void EndByEndingSignal();

}  // namespace Ludo

}  // namespace ternorbis
