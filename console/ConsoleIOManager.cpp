#include "console/ConsoleIOManager.h"

#include <chrono>
#include <iostream>
#include <sstream>
#include <utility>

#include "util/InputUtils.h"
#include "util/TextUtils.h"
#include "util/TypedText.h"

namespace {

const char* const PROMPT = " > ";

bool IsBlank(const std::string& line) {
    return line.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

}  // namespace

ConsoleIOManager::ConsoleIOManager() : ConsoleIOManager(std::cin, std::cout) {}

ConsoleIOManager::ConsoleIOManager(std::istream& in, std::ostream& out)
    : ConsoleIOManager(in, out, std::make_unique<PauseClock>()) {}

ConsoleIOManager::ConsoleIOManager(std::istream& in, std::ostream& out,
                                   std::unique_ptr<PauseClock> clock)
    : in(in), out(out), clock(std::move(clock)) {}

std::string ConsoleIOManager::NextLine() {
    Flush();
    std::string line;
    if (!Ludo::GetLine(in, line, Ludo::MAX_KEPT_LINE_LENGTH)) {
        throw InputEnded();
    }
    return line;
}

std::string ConsoleIOManager::PromptedLine() {
    std::string line;
    do {
        out << PROMPT;
        line = NextLine();
    } while (line.empty());
    return line;
}

void ConsoleIOManager::ReadLine(std::string& line) {
    line = PromptedLine();
    if (line.size() > Ludo::MAX_LINE_LENGTH) {
        line.resize(Ludo::MAX_LINE_LENGTH);
    }
}

template <typename Number>
void ConsoleIOManager::ReadNumber(Number& value) {
    for (;;) {
        // With nowhere to show the prompt, asking again would only swallow the player's lines.
        if (!(out << PROMPT)) {
            NextLine();
            return;
        }
        std::string line = NextLine();
        // Blank lines are skipped like the white space before a number, with no new prompt.
        while (IsBlank(line)) {
            line = NextLine();
        }
        std::istringstream number(line);
        Number read{};
        if (number >> read) {
            value = read;
            return;
        }
    }
}

void ConsoleIOManager::ReadInt(int& value) {
    ReadNumber(value);
}

void ConsoleIOManager::ReadDouble(double& value) {
    ReadNumber(value);
}

void ConsoleIOManager::ReadCommand(std::vector<std::string>& words) {
    std::string cleaned;
    // Trim keeps carriage returns, vertical tabs and form feeds, so a line of only those (an
    // empty line typed on a system that ends lines with CR LF) is not empty yet has no word.
    do {
        std::string line;
        ReadLine(line);
        // Arrow keys and pasted colour codes must not turn into words, and an accented letter
        // typed as UTF-8 means what the vowel and apostrophe the instructions teach mean.
        Ludo::CleanText(Ludo::FoldAccents(Ludo::RemoveEscapeSequences(line)), cleaned);
        std::string trimmed = Ludo::Trim(cleaned);
        Ludo::ToUpper(trimmed);
        Ludo::SplitWords(trimmed, words);
    } while (words.empty());
}

bool ConsoleIOManager::AskYesNo(const std::string& question) {
    for (;;) {
        out << question;
        std::string answer = NextLine();
        Ludo::ToUpper(answer);
        if (!answer.empty() && answer[0] == 'S') {
            return true;
        }
        if (!answer.empty() && answer[0] == 'N') {
            return false;
        }
    }
}

void ConsoleIOManager::AskLine(const std::string& question, std::string& answer) {
    out << question;
    answer = NextLine();
}

void ConsoleIOManager::AskFileName(std::string& name, bool forLoading) {
    out << (forLoading ? "Nome della partita da caricare:" : "Dai un nome alla partita da salvare:")
        << '\n'
        << std::flush;
    // One line, even an empty one: no name is how the player backs out.
    out << PROMPT;
    name = NextLine();
}

void ConsoleIOManager::Print(const std::string& text) {
    out << text;
}

void ConsoleIOManager::Print(const char* text) {
    out << text;
}

void ConsoleIOManager::Print(int value) {
    out << value;
}

void ConsoleIOManager::Print(double value) {
    out << value;
}

void ConsoleIOManager::NewLine() {
    out << '\n' << std::flush;
}

void ConsoleIOManager::Pause(int seconds) {
    Flush();
    if (seconds <= 0) {
        return;
    }
    const PauseClock::TimePoint deadline = clock->Now() + std::chrono::seconds(seconds);
    // A sleep may end early, for a signal say: sleep again for what is left.
    while (clock->Now() < deadline) {
        clock->SleepUntil(deadline);
    }
}

void ConsoleIOManager::WaitForEnter() {
    out << "Premi <INVIO> per continuare." << '\n' << std::flush;
    NextLine();
}

void ConsoleIOManager::Flush() {
    if (!out.flush()) {
        throw OutputLost();
    }
}
