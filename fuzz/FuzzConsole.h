#pragma once

#include <functional>
#include <streambuf>
#include <string>
#include <vector>

#include <ternorbis/console/ScriptedIOManager.h>
#include <ternorbis/engine/OrbisGame.h>

namespace ternorbis {

// The scripted console of the fuzzers. File names are kept inside the current directory, so
// that no input can make a run write outside the fuzzer's private directory; a callback may
// look at the game whenever it waits for a command; and the replies that say a move was taken
// back are counted as they are printed, which costs less than searching the output for them.
class FuzzConsole : public ScriptedIOManager {
public:
    using ScriptedIOManager::ScriptedIOManager;

    // Called at every command prompt: before a command is read, and before the next command
    // of a line read earlier is shown.
    std::function<void()> beforeCommand;

    // How many replies printed so far began "Annullato: ", the engine's reply to a move taken
    // back, which it prints whole.
    unsigned long MovesTakenBack() const { return movesTakenBack; }

    void ReadCommand(std::string& line) override;
    void EchoCommand(const std::string& command) override;
    void AskFileName(std::string& name, bool forLoading) override;
    using ScriptedIOManager::Print;
    void Print(const std::string& text) override;

private:
    unsigned long movesTakenBack = 0;
};

// The file in the current directory that a name typed at the file name prompt stands for.
// Every byte but the slash passes through, NUL and control characters included.
std::string FileNameFor(const std::string& typed);

// Makes a new directory under the system's temporary directory (TMPDIR) the current one, so
// that the saved games of a run land there; aborts if it cannot.
void EnterPrivateDirectory();

// Splits fuzzer bytes into lines at each line feed.
std::vector<std::string> SplitLines(const unsigned char* data, std::size_t size);

// A stream buffer that appends to a string whose storage is kept between uses: under the
// sanitizers, making a string stream costs more than writing a state into it.
class StringSink : public std::streambuf {
public:
    explicit StringSink(std::string& into) : text(into) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize count) override;

private:
    std::string& text;
};

// The game's changeable world in the saved-game text format.
std::string StateOf(const OrbisGame& game);

// Aborts, which libFuzzer reports as a finding, unless `holds`.
void Check(bool holds);

}  // namespace ternorbis
