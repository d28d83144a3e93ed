#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <ternorbis/console/ScriptedIOManager.h>

namespace ternorbis {

// A play session written as it reads on screen, one script line per screen line:
//
//     # a comment
//     Menu principale:
//     > 1
//     Di colpo apri gli occhi
//     !Non ho capito
//
// "Menu principale:" is a fragment the output must contain before the first line typed;
// "> 1" is a line the player types ("> " then the line; ">" alone is Enter); below it,
// "Di colpo apri gli occhi" is a fragment the reply to that line must contain and
// "!Non ho capito" one it must not. Leading blanks of script lines are ignored. In fragments,
// \n stands for a line break, \t for a tab, \s for a blank and \\ for a backslash. The reply
// to a typed line is all the output between reading that line and reading the next one.
//
// Nothing here depends on a test framework: failures come back as messages, which any
// framework can report.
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

// A game run in-process on a transcript's typed lines. It owns the game, which owns the
// console: both stay valid for as long as this lives, so look at them only through it.
template <typename Game>
struct PlayedTranscript {
    std::unique_ptr<Game> game;
    ScriptedIOManager* io = nullptr;  // owned by `game`
    // One message per mismatch with the script; empty when the game played as written.
    std::vector<std::string> failures;
};

// Builds a Game on a ScriptedIOManager fed with the script's typed lines, runs it until it ends
// or the lines run out, and checks every reply against the script. Game must be constructible
// from a std::unique_ptr<IOManager>. Exceptions from the game's run pass through.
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

// Joins failure messages, one per line, for a readable test report.
std::string DescribeFailures(const std::vector<std::string>& failures);

}  // namespace ternorbis
