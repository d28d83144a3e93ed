#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "console/IOManager.h"
#include "console/PauseClock.h"

// The text console: reads whole lines from an input stream and writes to an output stream,
// standard input and output unless told otherwise. Every read consumes whole lines: a line
// longer than Ludo::MAX_LINE_LENGTH keeps its beginning and loses the rest, except that a file
// name keeps up to Ludo::MAX_KEPT_LINE_LENGTH characters. Pauses sleep on `clock`.
class ConsoleIOManager : public IOManager {
public:
    ConsoleIOManager();
    // The streams must outlive the manager.
    ConsoleIOManager(std::istream& in, std::ostream& out);
    ConsoleIOManager(std::istream& in, std::ostream& out, std::unique_ptr<PauseClock> clock);

    void ReadLine(std::string& line) override;
    void ReadInt(int& value) override;
    void ReadDouble(double& value) override;
    void ReadCommand(std::vector<std::string>& words) override;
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
    // Flushes the output, then reads the next line, keeping at most Ludo::MAX_KEPT_LINE_LENGTH
    // characters of it. Throws OutputLost when the output cannot be written and InputEnded
    // when there is no line.
    virtual std::string NextLine();

private:
    template <typename Number>
    void ReadNumber(Number& value);
    // Prompts and reads until a line is not empty.
    std::string PromptedLine();

    std::istream& in;
    std::ostream& out;
    std::unique_ptr<PauseClock> clock;
};
