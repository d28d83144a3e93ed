#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/ScriptedIOManager.h"

// The scripted console of the fuzzers. File names are kept inside the current directory, so
// that no input can make a run write outside the fuzzer's private directory; and a callback
// may look at the game whenever it waits for the player.
class FuzzConsole : public ScriptedIOManager {
public:
    using ScriptedIOManager::ScriptedIOManager;

    // Called just before each line is read.
    std::function<void()> beforeRead;

    void AskFileName(std::string& name, bool forLoading) override;

protected:
    void NextLine(std::string& line) override;
};

// The file in the current directory that a name typed at the file name prompt stands for.
// Every byte but the slash passes through, NUL and control characters included.
std::string FileNameFor(const std::string& typed);

// Makes a new directory under the system's temporary directory (TMPDIR) the current one, so
// that the saved games of a run land there; aborts if it cannot.
void EnterPrivateDirectory();

// Splits fuzzer bytes into lines at each line feed.
std::vector<std::string> SplitLines(const unsigned char* data, std::size_t size);
