#pragma once

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <ternorbis/console/ScriptedIOManager.h>
#include <ternorbis/engine/OrbisGame.h>

namespace ternorbis {

// The scripted console of the fuzzers. File names are kept inside the current directory, so
// that no input can make a run write outside the fuzzer's private directory; a callback may
// look at the game whenever it waits for a command; and what was printed since the last command
// prompt is kept apart, which costs less than looking for it in the whole output.
class FuzzConsole : public ScriptedIOManager {
public:
    using ScriptedIOManager::ScriptedIOManager;

    // Called at every command prompt: before a command is read, and before the next command
    // of a line read earlier is shown.
    std::function<void()> beforeCommand;

    // What was printed since the last command prompt, or since StartOver, up to the prompt's own
    // mark and without the command shown there: a command's reply and the turn that follows it,
    // for beforeCommand to look at.
    const std::string& PrintedSincePrompt() const { return sincePrompt; }
    // Where in PrintedSincePrompt the last reply that a move was taken back begins, or npos.
    // The engine prints that reply whole, beginning "Annullato: ", so no other text printed
    // (a file name the player typed, say) can be taken for it.
    std::size_t TakenBackAt() const { return takenBackAt; }

    void StartOver(std::vector<std::string> lines);
    void ReadCommand(std::string& line) override;
    void EchoCommand(const std::string& command) override;
    void AskFileName(std::string& name, bool forLoading) override;
    void Print(const std::string& text) override;
    void Print(const char* text) override;
    using ScriptedIOManager::Print;
    void NewLine() override;

private:
    void AtPrompt();
    void Keep(std::string_view text);
    void Forget();

    std::string sincePrompt;
    std::size_t takenBackAt = std::string::npos;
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
