#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/ScriptedIOManager.h"

// The scripted console of the fuzzers. File names are kept inside the current directory, so
// that no input can make a run write outside the fuzzer's private directory; and a callback
// may look at the game just before each line is read.
class FuzzConsole : public ScriptedIOManager {
public:
    using ScriptedIOManager::ScriptedIOManager;

    // Called with the number of the line about to be read (0 for the first).
    std::function<void(std::size_t)> beforeRead;

    void AskFileName(std::string& name, bool forLoading) override;

protected:
    std::string NextLine() override;
};

// Splits fuzzer bytes into lines at each line feed.
std::vector<std::string> SplitLines(const unsigned char* data, std::size_t size);
