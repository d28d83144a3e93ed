#pragma once

#include <string>
#include <vector>

#include <ternorbis/testing/Transcript.h>

namespace ternorbis {

// The lines of a text file, without their line breaks; none if it cannot be read.
std::vector<std::string> ReadLines(const std::string& path);

// Plays `script` on a fresh Game and fails the current GoogleTest test on every mismatch.
#define EXPECT_TRANSCRIPT(Game, script)                                              \
    do {                                                                             \
        const auto played_ = PlayTranscript<Game>(script);                           \
        EXPECT_TRUE(played_.failures.empty()) << DescribeFailures(played_.failures); \
    } while (false)

}  // namespace ternorbis
