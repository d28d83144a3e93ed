#pragma once

#include <memory>
#include <string>

#include <ternorbis/console/IOManager.h>

namespace ternorbis {

// The console for the game on standard input and output: a TerminalIOManager when standard
// output is a terminal, a plain ConsoleIOManager otherwise. The commands typed at a terminal
// are kept in `historyFile`, if given, for the next run.
std::unique_ptr<IOManager> MakeStandardConsole(const std::string& historyFile = "");

}  // namespace ternorbis
