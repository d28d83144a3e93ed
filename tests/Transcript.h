#pragma once

#include <memory>
#include <string>
#include <vector>

#include <ternorbis/console/ScriptedIOManager.h>

namespace ternorbis {

// A play session written as it reads on screen:
//
//     # a comment
//     Menu principale:         <- a fragment the output must contain before the first line typed
//     > 1                      <- a line typed by the player ("> " then the line; ">" alone is
//     Enter) Di colpo apri gli occhi  <- a fragment of the reply to the line typed above !Non ho
//     capito           <- a fragment that reply must not contain
//
// Leading blanks of script lines are ignored. In fragments, \n stands for a line break,
// \t for a tab, \s for a blank and \\ for a backslash. The reply to a typed line is all
// the output between reading that line and reading the next one.
class Transcript {
public:
    explicit Transcript(const std::string& script);

    // The lines the player types, in order.
    std::vector<std::string> TypedLines() const;

    // Compares what `io` recorded with the script; one message per mismatch, none if all match.
    std::vector<std::string> Check(const ScriptedIOManager& io) const;

private:
    struct Step {
        std::string typed;
        int scriptLine = 0;
        std::vector<std::string> expected;
        std::vector<std::string> forbidden;
    };
    std::vector<Step> steps;  // steps[0] is the output before anything is typed
};

// A game run in-process on a transcript's typed lines.
template <typename Game>
struct PlayedTranscript {
    std::unique_ptr<Game> game;
    ScriptedIOManager* io = nullptr;  // owned by the game
    std::vector<std::string> failures;
};

// Builds a Game on a ScriptedIOManager fed with the script's typed lines, runs it until it ends
// or the lines run out, and checks every reply against the script.
template <typename Game>
PlayedTranscript<Game> PlayTranscript(const std::string& script) {
    const Transcript transcript(script);
    PlayedTranscript<Game> played;
    auto io = std::make_unique<ScriptedIOManager>(transcript.TypedLines());
    played.io = io.get();
    played.game = std::make_unique<Game>(std::move(io));
    played.game->Run();
    played.failures = transcript.Check(*played.io);
    return played;
}

// The lines of a text file, without their line breaks; none if it cannot be read.
std::vector<std::string> ReadLines(const std::string& path);

// Joins failure messages for a readable test report.
std::string DescribeFailures(const std::vector<std::string>& failures);

// Plays `script` on a fresh Game and fails the current test on every mismatch.
#define EXPECT_TRANSCRIPT(Game, script)                                              \
    do {                                                                             \
        const auto played_ = PlayTranscript<Game>(script);                           \
        EXPECT_TRUE(played_.failures.empty()) << DescribeFailures(played_.failures); \
    } while (false)

}  // namespace ternorbis
