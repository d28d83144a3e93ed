#include "fuzz/FuzzConsole.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string_view>
#include <utility>

namespace ternorbis {

void FuzzConsole::AskFileName(std::string& name, bool forLoading) {
    ScriptedIOManager::AskFileName(name, forLoading);
    // A blank name stays blank, so that backing out of the question is played too.
    if (name.find_first_not_of(" \t") != std::string::npos) {
        name = FileNameFor(name);
    }
}

void FuzzConsole::StartOver(std::vector<std::string> lines) {
    Forget();
    ScriptedIOManager::StartOver(std::move(lines));
}

void FuzzConsole::Forget() {
    sincePrompt.clear();
    takenBackAt = std::string::npos;
}

void FuzzConsole::Keep(std::string_view text) {
    constexpr std::string_view TAKEN_BACK = "Annullato: ";
    if (text.substr(0, TAKEN_BACK.size()) == TAKEN_BACK) {
        takenBackAt = sincePrompt.size();
    }
    sincePrompt += text;
}

void FuzzConsole::AtPrompt() {
    if (beforeCommand) {
        beforeCommand();
    }
    Forget();
}

void FuzzConsole::ReadCommand(std::string& line) {
    AtPrompt();
    ScriptedIOManager::ReadCommand(line);
}

void FuzzConsole::EchoCommand(const std::string& command) {
    AtPrompt();
    ScriptedIOManager::EchoCommand(command);
    // The command shown is the player's words, which may look like any reply.
    Forget();
}

// Print of a number prints its text through Print of a string.
void FuzzConsole::Print(const std::string& text) {
    Keep(text);
    ScriptedIOManager::Print(text);
}

void FuzzConsole::Print(const char* text) {
    Keep(text);
    ScriptedIOManager::Print(text);
}

void FuzzConsole::NewLine() {
    sincePrompt += '\n';
    ScriptedIOManager::NewLine();
}

std::string FileNameFor(const std::string& typed) {
    std::string name = "save-";
    for (char c : typed) {
        name.push_back(c == '/' ? '_' : c);
    }
    return name.substr(0, 64);
}

namespace {

// The directory of this process's files, set once, and removed with them at its exit.
std::string& PrivateDirectory() {
    static std::string path;
    return path;
}

void RemovePrivateDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(PrivateDirectory(), ignored);
}

}  // namespace

void EnterPrivateDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "bitmancer-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
        std::abort();
    }
    PrivateDirectory() = pattern;
    std::atexit(RemovePrivateDirectory);
}

StringSink::int_type StringSink::overflow(int_type c) {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        text.push_back(traits_type::to_char_type(c));
    }
    return traits_type::not_eof(c);
}

std::streamsize StringSink::xsputn(const char* s, std::streamsize count) {
    text.append(s, static_cast<std::size_t>(count));
    return count;
}

std::string StateOf(const OrbisGame& game) {
    // One stream for the whole run, for the same reason.
    static std::string text;
    static StringSink sink(text);
    static std::ostream out(&sink);
    text.clear();
    game.WriteState(out);
    return text;
}

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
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

}  // namespace ternorbis
