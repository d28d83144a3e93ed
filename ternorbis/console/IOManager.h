#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace ternorbis {

// Thrown by every read once the player's input has ended for good. The game's run catches it
// and returns, so the program ends cleanly instead of prompting forever.
class InputEnded : public std::exception {
public:
    const char* what() const noexcept override { return "input ended"; }
};

// The input ended because it could not be read (a closed descriptor, a directory, a terminal
// gone): the run ends as at the end of the input, and then reports it in one line.
class InputFailed : public InputEnded {
public:
    const char* what() const noexcept override {
        return "Errore: impossibile leggere l'input, il gioco termina.";
    }
};

// Thrown when printed text can no longer reach the player: the output is a full device, a
// closed descriptor or a pipe nobody reads. Nothing in the engine catches it, so the program
// stops instead of reading input it could not answer; what() says why in one line.
class OutputLost : public std::runtime_error {
public:
    OutputLost() : std::runtime_error("Errore: impossibile scrivere l'output, il gioco termina.") {}
};

// Everything the player sees or types passes through here; the engine and the game never know
// what is behind it. Reads wait for a whole line and throw InputEnded at the end of input.
// Printing never adds a line break and never flushes: what was printed reaches the player at
// the next read, Pause or Flush. Output that can no longer be written stops the reads and
// pauses with OutputLost.
class IOManager {
public:
    virtual ~IOManager() = default;

    // Prompts " > " and reads a non-empty line, prompting again after each empty one.
    virtual void ReadLine(std::string& line) = 0;
    // Prompts " > " and reads a line, skipping blank lines silently. Returns true with the whole
    // number the line begins with, the rest of the line discarded; returns false, `value`
    // unchanged, for a line that begins with no number, so that the caller can say what it
    // wants before it asks again.
    virtual bool ReadInt(int& value) = 0;
    // As ReadInt, for a real number.
    virtual bool ReadDouble(double& value) = 0;
    // Prompts " > " and reads a line holding a letter, a digit or a question mark into `line`, with
    // terminal escape sequences removed and accented letters written as the vowel followed by
    // an apostrophe; punctuation stays, for the parser, which may find several commands there.
    virtual void ReadCommand(std::string& line) = 0;
    // Shows `command`, a later command of the line last read, as if just typed at the prompt.
    virtual void EchoCommand(const std::string& command) = 0;
    // How many lines have been read so far: two counts tell whether anything asked the player
    // in between.
    virtual unsigned long ReadCount() const = 0;
    // Writes `question` and reads answers until one begins with S (true) or N (false), in
    // either case; the question is written again before each further read.
    virtual bool AskYesNo(const std::string& question) = 0;
    // Writes `question` and reads one line into `answer` as typed, possibly empty, for a
    // question whose answers the caller tells apart itself.
    virtual void AskLine(const std::string& question, std::string& answer) = 0;
    // Announces a load or a save on a line of its own, prompts " > " and reads one line into
    // `name` as typed: an empty line gives an empty name. A name longer than
    // Ludo::MAX_PATH_LENGTH may have been cut and must not be used.
    virtual void AskFileName(std::string& name, bool forLoading) = 0;
    virtual void Print(const std::string& text) = 0;
    virtual void Print(const char* text) = 0;
    virtual void Print(int value) = 0;
    virtual void Print(double value) = 0;
    // Writes a line break.
    virtual void NewLine() = 0;
    // Waits `seconds` seconds, measured on a clock that setting the calendar clock does not
    // move, without reading any input.
    virtual void Pause(int seconds) = 0;
    // Writes the continue prompt and discards one line of input.
    virtual void WaitForEnter() = 0;
    // Sends everything printed so far on to the player. Throws OutputLost when that fails; every
    // read and every Pause flush this way first.
    virtual void Flush() = 0;
    // Tells a display with room for a status line where the player is now, by the place's short
    // text, when the player comes to another place. Returns whether it shows places at all;
    // once a console says it does not, as by default, the engine stops telling it, so a console
    // without a status line costs a move nothing.
    virtual bool ShowPlace(const std::string& /*place*/) { return false; }
};

}  // namespace ternorbis
