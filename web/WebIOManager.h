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
//
// Saved games live in one folder of the browser's storage, so the names of saved games are
// confined to it: a name with a slash, or one that begins with a dot (.. and the page's own
// hidden files), is refused and counts as no name.
class WebIOManager : private detail::PageStreams, public ConsoleIOManager {
public:
    WebIOManager();
    ~WebIOManager() override;
    WebIOManager(const WebIOManager&) = delete;
    WebIOManager& operator=(const WebIOManager&) = delete;

    void ReadCommand(std::string& line) override;
    void AskFileName(std::string& name, bool forLoading) override;
    void WaitForEnter() override;
    void Pause(int seconds) override;
    // Stores any game saved since the last flush, then hands everything printed so far to the
    // page, which is always there to take it.
    void Flush() override;
    // Shown in the page's status line with the next text.
    bool ShowPlace(const std::string& place) override;

    // Hands everything printed so far to the page, then waits until the saved games have come
    // from the browser's storage.
    void AwaitSavedGames();

protected:
    void NextLine(std::string& line) override;

private:
    // What the line being read is for, as the page tells its reads apart.
    enum class Reading { Line, Command, Continue, LoadName };

    // Hands everything printed so far, and the place if it changed, to the page.
    void ShowOutput();

    Reading reading = Reading::Line;
    std::string place;
    bool placeShown = true;
};

}  // namespace ternorbis
