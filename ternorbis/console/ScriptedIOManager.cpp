/*
 * Serves reads from the front of the `pending` queue and records each one: the line is cut to the
 * length the real console keeps, and the length of `output` at that moment is noted beside it.
 * StartOver flushes before clearing, so no text printed earlier turns up in the next run's output.
 */
#include <ternorbis/console/ScriptedIOManager.h>

#include <iterator>
#include <utility>

#include <ternorbis/util/InputUtils.h>

namespace ternorbis {

ScriptedIOManager::ScriptedIOManager(std::vector<std::string> lines)
    : ConsoleIOManager(unusedInput, output), pending(lines.begin(), lines.end()) {}

void ScriptedIOManager::AddLine(const std::string& line) {
    pending.push_back(line);
}

void ScriptedIOManager::StartOver(std::vector<std::string> lines) {
    // Flushing first passes buffered text into `output`, which is then cleared with it.
    Flush();
    output.str(std::string());
    pending.assign(std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    readMarks.clear();
    linesRead.clear();
    pauses.clear();
}

void ScriptedIOManager::Pause(int seconds) {
    pauses.push_back(seconds);
}

void ScriptedIOManager::NextLine(std::string& line) {
    if (pending.empty()) {
        throw InputEnded();
    }
    line = std::move(pending.front());
    pending.pop_front();
    // Kept as the real console keeps it, so that names too long for a path show as such.
    if (line.size() > Ludo::MAX_KEPT_LINE_LENGTH) {
        line.resize(Ludo::MAX_KEPT_LINE_LENGTH);
    }
    // The mark is taken once the line is known, before it joins LinesRead, so marks and lines stay
    // index for index.
    readMarks.push_back(static_cast<std::size_t>(output.tellp()));
    linesRead.push_back(line);
}

}  // namespace ternorbis
