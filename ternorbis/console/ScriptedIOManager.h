#pragma once

#include <cstddef>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include <ternorbis/console/ConsoleIOManager.h>

namespace ternorbis {

namespace detail {
// Holds the streams so that they exist before the ConsoleIOManager base that refers to them.
struct ScriptedStreams {
    std::istringstream unusedInput;
    std::ostringstream output;
};
}  // namespace detail

// A console for in-process runs: it answers reads from prepared lines, records everything
// printed, and returns from Pause at once, noting the seconds asked. When the lines run out,
// reads throw InputEnded, which ends the game's run as the end of real input does.
class ScriptedIOManager : private detail::ScriptedStreams, public ConsoleIOManager {
public:
    // One line of `lines` per typed line, without line breaks.
    explicit ScriptedIOManager(std::vector<std::string> lines = {});

    // Appends a line to the input still to be read.
    void AddLine(const std::string& line);
    // Forgets everything printed, read and paused, and takes `lines` as the whole input still
    // to be read: the console of a game run again, as good as a new one.
    void StartOver(std::vector<std::string> lines);

    // Everything printed so far.
    std::string Output() const { return output.str() + std::string(PendingOutput()); }
    // For each line read, the length Output() had when it was read: what was printed between
    // two such marks is the reply to the earlier line.
    const std::vector<std::size_t>& ReadMarks() const { return readMarks; }
    // The lines read so far, in order.
    const std::vector<std::string>& LinesRead() const { return linesRead; }
    // The seconds of every Pause, in order.
    const std::vector<int>& Pauses() const { return pauses; }

    void Pause(int seconds) override;

protected:
    void NextLine(std::string& line) override;

private:
    std::deque<std::string> pending;
    std::vector<std::size_t> readMarks;
    std::vector<std::string> linesRead;
    std::vector<int> pauses;
};

}  // namespace ternorbis
