#include <ternorbis/console/StandardConsole.h>
#include <ternorbis/console/TerminalIOManager.h>

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstddef>
#include <iostream>

#include <ternorbis/util/InputUtils.h>

namespace ternorbis {

namespace {

// The terminal's width in columns, or 0 when it cannot be told.
std::size_t TerminalWidth() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) {
        return 0;
    }
    return size.ws_col;
}

}  // namespace

TerminalIOManager::TerminalIOManager(bool inputIsTerminal, const std::string& historyFile)
    : terminal(std::cout.rdbuf()),
      wrapper(terminal, TerminalWidth),
      inputIsTerminal(inputIsTerminal),
      editor(inputIsTerminal ? MakeLineEditor(historyFile) : nullptr) {
    std::cout.rdbuf(&wrapper);
}

TerminalIOManager::~TerminalIOManager() {
    // The last text must pass through the wrapper before it leaves.
    try {
        Flush();
    } catch (const OutputLost&) {
        // As in the plain console's destructor: the run is over.
    }
    std::cout.flush();
    std::cout.rdbuf(terminal);
}

void TerminalIOManager::ReadCommand(std::string& line) {
    readingCommand = true;
    try {
        ConsoleIOManager::ReadCommand(line);
    } catch (...) {
        readingCommand = false;
        throw;
    }
    readingCommand = false;
}

void TerminalIOManager::NextLine(std::string& line) {
    if (editor) {
        Flush();
        if (!editor->Read(wrapper.CurrentLine(), readingCommand, line)) {
            throw InputEnded();
        }
        if (line.size() > Ludo::MAX_KEPT_LINE_LENGTH) {
            line.resize(Ludo::MAX_KEPT_LINE_LENGTH);
        }
    } else {
        ConsoleIOManager::NextLine(line);
    }
    if (inputIsTerminal) {
        // The Enter key that ended the line took the cursor to the start of the next one.
        wrapper.StartLine();
    }
}

std::unique_ptr<IOManager> MakeStandardConsole(const std::string& historyFile) {
    if (!isatty(STDOUT_FILENO)) {
        return std::make_unique<ConsoleIOManager>();
    }
    return std::make_unique<TerminalIOManager>(isatty(STDIN_FILENO) != 0, historyFile);
}

}  // namespace ternorbis
