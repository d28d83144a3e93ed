#pragma once

#include <memory>
#include <string>

namespace ternorbis {

// Line editing for a console whose input and output are both terminals: the usual editing
// keys, and Up and Down to recall the lines read earlier that were meant to be remembered.
class LineEditor {
public:
    virtual ~LineEditor() = default;

    // Reads one line, the player's editing done, after `prompt`, which is already on screen on
    // the cursor's line. Returns false at the end of the input. Only a `remembered` line joins
    // the history, and only at a remembered read can the history be recalled.
    virtual bool Read(const std::string& prompt, bool remembered, std::string& line) = 0;
};

// The line editor built into the program, or null when it was built without one. The editor
// drives the process's terminal: at most one may exist at a time. With a `historyFile`, the
// remembered lines of earlier runs are recalled too, and each line remembered is added to the
// file as it is read, so that a crash keeps it; the file, private to the user, keeps the last
// 500 lines.
std::unique_ptr<LineEditor> MakeLineEditor(const std::string& historyFile = "");

}  // namespace ternorbis
