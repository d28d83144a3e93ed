#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <ternorbis/console/IOManager.h>
#include <ternorbis/util/InputUtils.h>
#include <ternorbis/util/TextBuffer.h>

namespace ternorbis {

class PauseClock;

// The text console: reads whole lines from an input stream and writes to an output stream,
// standard input and output unless told otherwise. Every read consumes whole lines: a line
// longer than Ludo::MAX_LINE_LENGTH keeps its beginning and loses the rest, except that a file
// name keeps up to Ludo::MAX_KEPT_LINE_LENGTH characters. Pauses sleep on `clock`. Printed
// text waits in the manager until the next read, Pause or Flush, or its destruction, and then
// goes to the output stream in one piece, which is flushed.
class ConsoleIOManager : public IOManager {
public:
    // Unties the standard streams from C stdio, so construct it before any input or output
    // passes through them.
    ConsoleIOManager();
    // The streams must outlive the manager.
    ConsoleIOManager(std::istream& in, std::ostream& out);
    // Sleeps on `clock`, the library's own, which its tests replace.
    ConsoleIOManager(std::istream& in, std::ostream& out, std::unique_ptr<PauseClock> clock);
    // Sends on what is still unsent; output lost by then goes unreported.
    ~ConsoleIOManager() override;

    void ReadLine(std::string& line) override;
    bool ReadInt(int& value) override;
    bool ReadDouble(double& value) override;
    void ReadCommand(std::string& line) override;
    void EchoCommand(const std::string& command) override;
    unsigned long ReadCount() const override { return readCount; }
    bool AskYesNo(const std::string& question) override;
    void AskLine(const std::string& question, std::string& answer) override;
    void AskFileName(std::string& name, bool forLoading) override;
    void Print(const std::string& text) override;
    void Print(const char* text) override;
    void Print(int value) override;
    void Print(double value) override;
    void NewLine() override;
    void Pause(int seconds) override;
    void WaitForEnter() override;
    void Flush() override;

protected:
    // Reads the next line into `line`, keeping at most Ludo::MAX_KEPT_LINE_LENGTH characters of
    // it; every read calls it after Flush, so the player has seen everything printed. Throws
    // InputEnded when there is no line.
    virtual void NextLine(std::string& line);
    // Printed text that has not reached the output stream yet.
    std::string_view PendingOutput() const { return pending.View(); }

private:
    template <typename Number>
    bool ReadNumber(Number& value);
    // Prompts and reads until a line is not empty.
    void PromptedLine(std::string& line);
    void Write(const char* text, std::size_t length) { pending.Append(text, length); }
    // Flush, then NextLine.
    void ReadNextLine(std::string& line);
    // Writes `pending` straight to standard output; a failure marks `out` bad.
    void WriteStandardOutput();

    std::istream& in;
    std::ostream& out;
    std::unique_ptr<PauseClock> clock;
    Ludo::TextBuffer pending;
    // The stream buffer of standard output when this console owns it, else null.
    std::streambuf* standardOutput = nullptr;
    // Standard input, read straight from its descriptor when this console owns it.
    std::unique_ptr<Ludo::DescriptorLineReader> standardInput;
    unsigned long readCount = 0;
};

}  // namespace ternorbis
