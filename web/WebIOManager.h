#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <ternorbis/console/ConsoleIOManager.h>

namespace ternorbis {

namespace detail {
// Holds the streams so that they exist before the ConsoleIOManager base that refers to them.
struct PageStreams {
    std::istringstream unusedInput;
    std::ostringstream output;
};
}  // namespace detail

// The console of the web page, so the page plays exactly like the terminal. Reads wait for the
// next line typed on the page and pauses really wait, both without blocking the browser (the
// program is built with Asyncify). Printed text is handed to the page at every flush, and so
// whenever the program waits, after any game saved since is written to the browser's storage.
// Reads never throw InputEnded, as a page can always type more, nor OutputLost.
class WebIOManager : private detail::PageStreams, public ConsoleIOManager {
public:
    WebIOManager();
    ~WebIOManager() override;
    WebIOManager(const WebIOManager&) = delete;
    WebIOManager& operator=(const WebIOManager&) = delete;

    void ReadCommand(std::string& line) override;
    void Pause(int seconds) override;
    // Stores any game saved since the last flush, then hands everything printed so far to the
    // page, which is always there to take it.
    void Flush() override;

protected:
    void NextLine(std::string& line) override;

private:
    // Hands everything printed so far to the page.
    void ShowOutput();

    // Whether the line being read is a command, which the page keeps for recall.
    bool readingCommand = false;
};

}  // namespace ternorbis
