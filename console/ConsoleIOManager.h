#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "console/IOManager.h"

// The text console: reads whole lines from an input stream and writes to an output stream,
// standard input and output unless told otherwise. Every read consumes whole lines: a line
// longer than Ludo::MAX_LINE_LENGTH keeps its beginning and loses the rest.
class ConsoleIOManager : public IOManager {
public:
    ConsoleIOManager();
    // The streams must outlive the manager.
    ConsoleIOManager(std::istream& in, std::ostream& out);

    void ReadLine(std::string& line) override;
    void ReadInt(int& value) override;
    void ReadDouble(double& value) override;
    void ReadCommand(std::vector<std::string>& words) override;
    bool AskYesNo(const std::string& question) override;
    void AskFileName(std::string& name, bool forLoading) override;
    void Print(const std::string& text) override;
    void Print(const char* text) override;
    void Print(int value) override;
    void Print(double value) override;
    void NewLine() override;
    void Pause(int seconds) override;
    void WaitForEnter() override;

protected:
    // Flushes the output, then reads the next line. Throws InputEnded when there is none.
    virtual std::string NextLine();

private:
    template <typename Number>
    void ReadNumber(Number& value);

    std::istream& in;
    std::ostream& out;
};
