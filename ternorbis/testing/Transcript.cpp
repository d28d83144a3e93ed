/*
 * Checks a played session against a script. The constructor sorts each script line into a typed
 * line, an expected fragment or a forbidden one under the current step. TypedLines feeds the
 * console, and Check cuts the console's output at its read marks into one reply per step and
 * searches it. The first step covers the output before any line is read.
 */
#include <ternorbis/testing/Transcript.h>

#include <sstream>

namespace ternorbis {

namespace {

std::string Unescape(const std::string& text) {
    std::string out;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out.push_back(text[i]);
            continue;
        }
        const char code = text[++i];
        switch (code) {
            case 'n':
                out.push_back('\n');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 's':
                out.push_back(' ');
                break;
            default:
                out.push_back(code);
                break;
        }
    }
    return out;
}

// Shows a reply with its line breaks visible, for failure messages.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n\n    ";
        } else {
            out.push_back(c);
        }
    }
    return out + "\"";
}

}  // namespace

Transcript::Transcript(const std::string& script) {
    // steps[0] collects the fragments written before any typed line, so it never has a typed text.
    steps.emplace_back();
    std::istringstream lines(script);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so scriptLine names the line as it
        // stands in the script.
        ++number;
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos) {
            continue;
        }
        line.erase(0, start);
        if (line[0] == '#') {
            continue;
        }
        if (line[0] == '>') {
            Step step;
            // "> look" and ">look" both type look; ">" alone types an empty line.
            step.typed = line.compare(0, 2, "> ") == 0 ? line.substr(2) : line.substr(1);
            step.scriptLine = number;
            steps.push_back(step);
        } else if (line[0] == '!') {
            steps.back().forbidden.push_back(Unescape(line.substr(1)));
        } else {
            steps.back().expected.push_back(Unescape(line));
        }
    }
}

std::vector<std::string> Transcript::TypedLines() const {
    std::vector<std::string> typed;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        typed.push_back(steps[i].typed);
    }
    return typed;
}

std::vector<std::string> Transcript::Check(const ScriptedIOManager& io) const {
    const std::string output = io.Output();
    const auto& marks = io.ReadMarks();
    std::vector<std::string> failures;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const std::string where = i == 0 ? std::string("before the first line typed")
                                         : "after '" + step.typed + "' (script line " +
                                               std::to_string(step.scriptLine) + ")";
        // With two marks, steps 0 to 2 have replies, and step 2's runs to the end of the output;
        // step 3 fails here.
        if (i > marks.size()) {
            failures.push_back("the game never read the line typed " + where);
            continue;
        }
        // With marks {5, 12} and 20 bytes of output, step 0 gets bytes 0 to 5, step 1 gets 5 to 12
        // and step 2 gets 12 to 20.
        const std::size_t begin = i == 0 ? 0 : marks[i - 1];
        const std::size_t end = i < marks.size() ? marks[i] : output.size();
        const std::string reply = output.substr(begin, end - begin);
        for (const auto& fragment : step.expected) {
            if (reply.find(fragment) == std::string::npos) {
                failures.push_back("missing " + Quote(fragment) + " " + where + "; the reply was " +
                                   Quote(reply));
            }
        }
        for (const auto& fragment : step.forbidden) {
            if (reply.find(fragment) != std::string::npos) {
                failures.push_back("unwanted " + Quote(fragment) + " " + where +
                                   "; the reply was " + Quote(reply));
            }
        }
    }
    return failures;
}

std::string DescribeFailures(const std::vector<std::string>& failures) {
    std::string out;
    for (const auto& failure : failures) {
        // Each message ends with a line break; no failures give an empty string.
        out += failure + "\n";
    }
    return out;
}

}  // namespace ternorbis
