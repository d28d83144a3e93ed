#include "fuzz/FuzzConsole.h"

void FuzzConsole::AskFileName(std::string& name, bool forLoading) {
    ScriptedIOManager::AskFileName(name, forLoading);
    std::string safe = "save-";
    for (char c : name) {
        safe.push_back(c == '/' || c == '\0' ? '_' : c);
    }
    name = safe.substr(0, 64);
}

std::string FuzzConsole::NextLine() {
    if (beforeRead) {
        beforeRead(LinesRead().size());
    }
    return ScriptedIOManager::NextLine();
}

std::vector<std::string> SplitLines(const unsigned char* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(static_cast<char>(data[i]));
        }
    }
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}
