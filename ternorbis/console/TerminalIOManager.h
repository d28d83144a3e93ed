#pragma once

#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include <ternorbis/console/ConsoleIOManager.h>
#include <ternorbis/console/LineEditor.h>
#include <ternorbis/console/WrappingStreambuf.h>

namespace ternorbis {

// The console on standard input and output when standard output is a terminal: printed lines
// are wrapped to the terminal's width and, when standard input is a terminal too, lines are
// read with the line editor, commands alone going into its history. Everything else is the
// plain console's. While it lives it stands between std::cout and the terminal.
class TerminalIOManager : public ConsoleIOManager {
public:
    // With a `historyFile`, the commands typed at a terminal last from run to run there.
    explicit TerminalIOManager(bool inputIsTerminal, const std::string& historyFile = "");
    ~TerminalIOManager() override;
    TerminalIOManager(const TerminalIOManager&) = delete;
    TerminalIOManager& operator=(const TerminalIOManager&) = delete;

    void ReadCommand(std::string& line) override;

protected:
    void NextLine(std::string& line) override;

private:
    std::streambuf* const terminal;
    WrappingStreambuf wrapper;
    const bool inputIsTerminal;
    const std::unique_ptr<LineEditor> editor;  // null without a terminal for input or an editor
    bool readingCommand = false;
};

}  // namespace ternorbis
