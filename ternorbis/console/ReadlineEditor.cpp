#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <sstream>
#include <string>

#include <ternorbis/console/LineEditor.h>
#include <ternorbis/util/EndingSignals.h>
#include <ternorbis/util/StateFiles.h>
#include <ternorbis/util/TypedText.h>

// readline's headers need the C standard input and output declared before them.
#include <readline/history.h>
#include <readline/readline.h>

namespace ternorbis {

namespace {

// Lines a history file keeps.
constexpr int HISTORY_KEPT = 500;

// Set when the program goes on after it was stopped (Ctrl-Z, then fg): a signal handler may do
// no more, and the line is drawn again by the reading it interrupted.
volatile std::sig_atomic_t continued = 0;

void NoteContinued(int) {
    continued = 1;
}

// The editor's reading of a key: ended by a signal that ends the program, which the editor's
// own reading would wait through, and drawing the prompt and the line typed so far again when
// the program goes on after a stop, since whatever ran meanwhile may have covered them.
int ReadKey(FILE* stream) {
    for (;;) {
        unsigned char key = 0;
        const ssize_t count = read(fileno(stream), &key, 1);
        if (count == 1) {
            return key;
        }
        if (count < 0 && errno == EINTR && Ludo::EndingSignal() == 0) {
            // Another signal, such as a resized window, is the editor's to deal with.
            rl_check_signals();
            if (continued != 0) {
                continued = 0;
                rl_forced_update_display();
            }
            continue;
        }
        return EOF;
    }
}

class ReadlineEditor : public LineEditor {
public:
    explicit ReadlineEditor(const std::string& historyFile) : historyFile(historyFile) {
        rl_initialize();
        using_history();
        OpenHistoryFile();
        // When the program catches the signals that end it, a read they interrupt must return
        // at once; the editor ends its line itself, so the terminal is left as it was found.
        if (Ludo::CatchingEndingSignals()) {
            rl_catch_signals = 0;
        }
        rl_getc_function = ReadKey;
        struct sigaction action {};
        action.sa_handler = NoteContinued;
        sigemptyset(&action.sa_mask);
        sigaction(SIGCONT, &action, nullptr);
        // The keys insert what they are: no completion of file names on Tab.
        rl_bind_key('\t', rl_insert);
        // Accented letters pass as the bytes typed, whatever the locale says.
        rl_variable_bind("input-meta", "on");
        rl_variable_bind("output-meta", "on");
        rl_variable_bind("convert-meta", "off");
    }

    ~ReadlineEditor() override { clear_history(); }

    bool Read(const std::string& prompt, bool remembered, std::string& line) override {
        if (pasted.empty()) {
            if (!ReadEdited(prompt, remembered, line)) {
                return false;
            }
        } else {
            // The next line of a paste, shown after its prompt as if typed there, but without
            // escape sequences that would change the terminal.
            line = pasted.front();
            pasted.pop_front();
            std::fprintf(rl_outstream, "%s\n", Ludo::RemoveEscapeSequences(line).c_str());
            std::fflush(rl_outstream);
        }
        if (remembered && !line.empty() && !IsLastRemembered(line)) {
            add_history(line.c_str());
            if (!historyFile.empty()) {
                append_history(1, historyFile.c_str());
            }
        }
        using_history();
        return true;
    }

private:
    // Reads the lines of earlier runs, and makes sure the file is there and private to the user
    // before anything is added to it; without a place for it the history lasts for this run only.
    void OpenHistoryFile() {
        if (historyFile.empty()) {
            return;
        }
        const std::size_t slash = historyFile.rfind('/');
        if (slash != std::string::npos && slash > 0 &&
            !Ludo::MakePrivateDirectories(historyFile.substr(0, slash))) {
            historyFile.clear();
            return;
        }
        const int file = open(historyFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (file < 0 || fchmod(file, 0600) != 0) {
            if (file >= 0) {
                close(file);
            }
            historyFile.clear();
            return;
        }
        close(file);
        history_truncate_file(historyFile.c_str(), HISTORY_KEPT);
        read_history(historyFile.c_str());
    }

    // Reads a line with the editor. Text pasted in one go may hold several lines: the first is
    // returned and the others are kept for the next reads, so that each is read on its own as
    // it would be without the editor.
    bool ReadEdited(const std::string& prompt, bool remembered, std::string& line) {
        // Any other read sees an empty history, so Up recalls nothing into a file name or an
        // answer; the commands are put back afterwards.
        HISTORY_STATE* const commands = remembered ? nullptr : history_get_history_state();
        HISTORY_STATE none{};
        if (commands) {
            history_set_history_state(&none);
        }
        rl_already_prompted = 1;
        char* const read = readline(prompt.c_str());
        if (commands) {
            history_set_history_state(commands);
            std::free(commands);
        }
        if (!read || Ludo::EndingSignal() != 0) {
            std::free(read);
            return false;
        }
        std::istringstream lines(read);
        std::free(read);
        line.clear();
        std::getline(lines, line);
        for (std::string next; std::getline(lines, next);) {
            pasted.push_back(next);
        }
        return true;
    }

    // A command repeated at once is remembered once.
    static bool IsLastRemembered(const std::string& line) {
        const HIST_ENTRY* const last = history_get(history_base + history_length - 1);
        return last && line == last->line;
    }

    std::deque<std::string> pasted;
    std::string historyFile;
};

}  // namespace

std::unique_ptr<LineEditor> MakeLineEditor(const std::string& historyFile) {
    return std::make_unique<ReadlineEditor>(historyFile);
}

}  // namespace ternorbis
