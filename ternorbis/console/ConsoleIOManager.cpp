#include <ternorbis/console/ConsoleIOManager.h>
#include <ternorbis/console/PauseClock.h>

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <sstream>
#include <utility>

#include <ternorbis/util/Conversion.h>
#include <ternorbis/util/EndingSignals.h>
#include <ternorbis/util/InputUtils.h>
#include <ternorbis/util/TextUtils.h>
#include <ternorbis/util/TypedText.h>

namespace ternorbis {

namespace {

constexpr char PROMPT[] = " > ";
constexpr std::size_t PROMPT_LENGTH = sizeof PROMPT - 1;

bool IsBlank(const std::string& line) {
    return line.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

}  // namespace

ConsoleIOManager::ConsoleIOManager() : ConsoleIOManager(std::cin, std::cout) {
    // The console owns standard input and output, so the streams need not keep in step with C
    // stdio: they get buffers of their own, and a turn reaches a pipe in one write.
    std::ios::sync_with_stdio(false);
    // Every read flushes first, so the tie that would flush standard output again at every
    // line read is not needed.
    std::cin.tie(nullptr);
    standardOutput = std::cout.rdbuf();
    // Nothing else reads standard input, so its lines are taken straight from the descriptor.
    standardInput = std::make_unique<Ludo::DescriptorLineReader>(STDIN_FILENO);
}

ConsoleIOManager::ConsoleIOManager(std::istream& in, std::ostream& out)
    : ConsoleIOManager(in, out, std::make_unique<PauseClock>()) {}

ConsoleIOManager::ConsoleIOManager(std::istream& in, std::ostream& out,
                                   std::unique_ptr<PauseClock> clock)
    : in(in), out(out), clock(std::move(clock)) {}

ConsoleIOManager::~ConsoleIOManager() {
    try {
        Flush();
    } catch (const OutputLost&) {
        // Nothing is left to stop: the run is over, and may be ending for this very reason.
    }
}

void ConsoleIOManager::ReadNextLine(std::string& line) {
    Flush();
    ++readCount;
    NextLine(line);
    // A line ended CR LF, as typed on some systems, ends where the line feed alone would.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
}

void ConsoleIOManager::NextLine(std::string& line) {
    const bool read = standardInput ? standardInput->GetLine(line, Ludo::MAX_KEPT_LINE_LENGTH)
                                    : Ludo::GetLine(in, line, Ludo::MAX_KEPT_LINE_LENGTH);
    if (!read && standardInput && standardInput->Failed()) {
        throw InputFailed();
    }
    if (!read) {
        throw InputEnded();
    }
}

void ConsoleIOManager::PromptedLine(std::string& line) {
    do {
        Write(PROMPT, PROMPT_LENGTH);
        ReadNextLine(line);
    } while (line.empty());
}

void ConsoleIOManager::ReadLine(std::string& line) {
    PromptedLine(line);
    if (line.size() > Ludo::MAX_LINE_LENGTH) {
        line.resize(Ludo::MAX_LINE_LENGTH);
    }
}

template <typename Number>
bool ConsoleIOManager::ReadNumber(Number& value) {
    Write(PROMPT, PROMPT_LENGTH);
    std::string line;
    ReadNextLine(line);
    // Blank lines are skipped like the white space before a number, with no new prompt.
    while (IsBlank(line)) {
        ReadNextLine(line);
    }
    std::istringstream number(line);
    Number read{};
    if (number >> read) {
        value = read;
        return true;
    }
    return false;
}

bool ConsoleIOManager::ReadInt(int& value) {
    return ReadNumber(value);
}

bool ConsoleIOManager::ReadDouble(double& value) {
    return ReadNumber(value);
}

void ConsoleIOManager::ReadCommand(std::string& line) {
    // A line of only carriage returns, vertical tabs or form feeds (an empty line typed on a
    // system that ends lines with CR LF) is not empty, so ReadLine takes it, yet has no word.
    do {
        ReadLine(line);
        // Arrow keys and pasted colour codes must not turn into words, and an accented letter
        // typed as UTF-8 means what the vowel and apostrophe the instructions teach mean. Most
        // lines hold neither, and stay as they are.
        if (!Ludo::IsPlainAscii(line)) {
            line = Ludo::FoldAccents(Ludo::RemoveEscapeSequences(line));
        }
    } while (!Ludo::HasLetterOrDigit(line) && line.find('?') == std::string::npos);
}

void ConsoleIOManager::EchoCommand(const std::string& command) {
    Write(PROMPT, PROMPT_LENGTH);
    Print(command);
    NewLine();
}

bool ConsoleIOManager::AskYesNo(const std::string& question) {
    for (;;) {
        Print(question);
        std::string answer;
        ReadNextLine(answer);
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
    Print(question);
    ReadNextLine(answer);
}

void ConsoleIOManager::AskFileName(std::string& name, bool forLoading) {
    Print(forLoading ? "Nome della partita da caricare:\n"
                     : "Dai un nome alla partita da salvare:\n");
    // One line, even an empty one: no name is how the player backs out.
    Write(PROMPT, PROMPT_LENGTH);
    ReadNextLine(name);
}

void ConsoleIOManager::Print(const std::string& text) {
    Write(text.data(), text.size());
}

void ConsoleIOManager::Print(const char* text) {
    Write(text, std::strlen(text));
}

void ConsoleIOManager::Print(int value) {
    Print(Ludo::ConvertToString(value));
}

void ConsoleIOManager::Print(double value) {
    Print(Ludo::ConvertToString(value));
}

void ConsoleIOManager::NewLine() {
    pending.Append('\n');
}

void ConsoleIOManager::Pause(int seconds) {
    Flush();
    if (seconds <= 0) {
        return;
    }
    const PauseClock::TimePoint deadline = clock->Now() + std::chrono::seconds(seconds);
    // A sleep may end early, for a signal say: sleep again for what is left, unless the signal
    // ends the program.
    while (clock->Now() < deadline && Ludo::EndingSignal() == 0) {
        clock->SleepUntil(deadline);
    }
}

void ConsoleIOManager::WaitForEnter() {
    Print("Premi <INVIO> per continuare.\n");
    std::string line;
    ReadNextLine(line);
}

void ConsoleIOManager::Flush() {
    // A console that puts a buffer of its own in front of standard output is written through it.
    if (standardOutput != nullptr && out.rdbuf() == standardOutput) {
        WriteStandardOutput();
    } else {
        const std::string_view text = pending.View();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        pending.Clear();
        out.flush();
    }
    if (!out) {
        throw OutputLost();
    }
}

// All output passes through `pending`, so standard output is written directly: one system
// call, without the stream buffer's copy and conversion. A failure marks the stream bad, as
// the stream itself would.
void ConsoleIOManager::WriteStandardOutput() {
    const std::string_view text = pending.View();
    std::size_t written = 0;
    while (written < text.size() && out) {
        const ssize_t result = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (result > 0) {
            written += static_cast<std::size_t>(result);
        } else if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A non-blocking output that is full for now takes the rest once it is read.
            pollfd writable{STDOUT_FILENO, POLLOUT, 0};
            if (::poll(&writable, 1, -1) < 0 && errno != EINTR) {
                out.setstate(std::ios::badbit);
            }
        } else if (result < 0 && errno != EINTR) {
            out.setstate(std::ios::badbit);
        }
    }
    pending.Clear();
}

}  // namespace ternorbis
