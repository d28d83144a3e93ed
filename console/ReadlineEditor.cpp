#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "console/LineEditor.h"

// readline's headers need the C standard input and output declared before them.
#include <readline/history.h>
#include <readline/readline.h>

namespace {

class ReadlineEditor : public LineEditor {
public:
    ReadlineEditor() {
        rl_initialize();
        using_history();
        // The keys insert what they are: no completion of file names on Tab.
        rl_bind_key('\t', rl_insert);
        // Accented letters pass as the bytes typed, whatever the locale says.
        rl_variable_bind("input-meta", "on");
        rl_variable_bind("output-meta", "on");
        rl_variable_bind("convert-meta", "off");
    }

    ~ReadlineEditor() override { clear_history(); }

    bool Read(const std::string& prompt, bool remembered, std::string& line) override {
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
        if (!read) {
            return false;
        }
        line.assign(read);
        std::free(read);
        if (remembered && !line.empty() && !IsLastRemembered(line)) {
            add_history(line.c_str());
        }
        using_history();
        return true;
    }

private:
    // A command repeated at once is remembered once.
    static bool IsLastRemembered(const std::string& line) {
        const HIST_ENTRY* const last = history_get(history_base + history_length - 1);
        return last && line == last->line;
    }
};

}  // namespace

std::unique_ptr<LineEditor> MakeLineEditor() {
    return std::make_unique<ReadlineEditor>();
}
