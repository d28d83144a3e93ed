#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <ternorbis/engine/Containers.h>
#include <ternorbis/engine/Entities.h>

namespace ternorbis {

// Wildcards of an action: any location, and any term at one position of its pattern.
constexpr int ANYWHERE = -4;
constexpr int ANY_TERM = -5;

// The command an action answers, as a handler may receive it: where it was typed, its terms
// (verb first), and the objects its second and third terms name, null where a term names none.
struct Command {
    int location;
    const std::vector<int>& terms;
    ObObject* object;
    ObObject* second;
};

// What one action or timer handler of a table refers to, for the checks of the world at start-up.
struct ActionIds {
    int location = ANYWHERE;  // a location or ANYWHERE
    // The pattern, a term or ANY_TERM at each place, as the table holds it; none for a handler.
    const std::vector<int>* terms = nullptr;
    int timer = 0;  // the timer a handler answers; 0 for an action
};

// An answer to one kind of command. Templates over the game class, so that a function action
// can call a member function of the concrete game.
template <typename Game>
class ObAction {
public:
    virtual ~ObAction() = default;
    // Performs the action on `game` and returns true if it answers `command` in `location`;
    // otherwise does nothing and returns false.
    virtual bool TryExecute(Game* game, int location, const std::vector<int>& command) = 0;
};

// An action keyed by a location (or ANYWHERE) and a pattern of terms (or ANY_TERM), which
// matches commands of exactly the pattern's length.
template <typename Game>
class ObActionWithList : public ObAction<Game> {
public:
    ObActionWithList(int at, const std::vector<int>& words) : pattern(words), location(at) {}

    bool TryExecute(Game* game, int where, const std::vector<int>& command) override {
        if (!Matches(where, command)) {
            return false;
        }
        Perform(game, where, command);
        return true;
    }

    // Whether the action answers `command` in `where`; no virtual call, so a table can test
    // every candidate cheaply.
    bool Matches(int where, const std::vector<int>& command) const {
        if (location != ANYWHERE && location != where) {
            return false;
        }
        if (command.size() != pattern.size()) {
            return false;
        }
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] != ANY_TERM && pattern[i] != command[i]) {
                return false;
            }
        }
        return true;
    }

    // The term a matching command must begin with, or ANY_TERM.
    int Verb() const { return pattern.empty() ? ANY_TERM : pattern.front(); }
    int Location() const { return location; }
    const std::vector<int>& Pattern() const { return pattern; }

    // Answers the command; an action that needs nothing of it overrides Execute alone.
    virtual void Perform(Game* game, int where, const std::vector<int>& command) {
        static_cast<void>(where);
        static_cast<void>(command);
        Execute(game);
    }
    virtual void Execute(Game* game) { static_cast<void>(game); }

private:
    std::vector<int> pattern;
    int location;
};

template <typename Game>
using ObHandler = void (Game::*)();

// Calls a member function of the game.
template <typename Game>
class ObActionFunction : public ObActionWithList<Game> {
public:
    // Throws std::invalid_argument if `function` is null.
    ObActionFunction(int at, const std::vector<int>& words, ObHandler<Game> function)
        : ObActionWithList<Game>(at, words), handler(function) {
        if (function == nullptr) {
            throw std::invalid_argument("NULL parameter passed to ObActionFunction constructor");
        }
    }

    void Perform(Game* game, int, const std::vector<int>&) final { (game->*handler)(); }
    void Execute(Game* game) final { (game->*handler)(); }

private:
    ObHandler<Game> handler;
};

// Prints a fixed reply and ends the line.
template <typename Game>
class ObActionMessage : public ObActionWithList<Game> {
public:
    // Throws std::invalid_argument if `text` is empty.
    ObActionMessage(int at, const std::vector<int>& words, const std::string& text)
        : ObActionWithList<Game>(at, words), message(text) {
        if (text.empty()) {
            throw std::invalid_argument("Empty string passed to ObActionMessage constructor");
        }
    }

    void Perform(Game* game, int, const std::vector<int>&) final { Execute(game); }
    void Execute(Game* game) final {
        game->GetIO()->Print(message);
        game->GetIO()->NewLine();
    }

private:
    std::string message;
};

// A handler of any kind, as an action or a timer calls it.
template <typename Game>
using ObCallable = std::function<void(Game&, const Command&)>;

namespace detail {

template <typename Member>
struct MemberOwner;
template <typename Owner>
struct MemberOwner<void (Owner::*)()> {
    using Type = Owner;
};

template <typename>
constexpr bool NOT_A_HANDLER = false;

// Makes any handler a game can give one callable: a member function without arguments of the
// game's class (or of a class derived from it, which the game then is), or anything callable as
// f(), f(command), f(game) or f(game, command).
template <typename Game, typename Handler>
ObCallable<Game> MakeCallable(Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        using Owner = typename MemberOwner<Handler>::Type;
        static_assert(std::is_base_of_v<Game, Owner> || std::is_base_of_v<Owner, Game>,
                      "a member function handler must belong to the game's class");
        return [handler](Game& game, const Command&) { (static_cast<Owner&>(game).*handler)(); };
    } else if constexpr (std::is_invocable_v<Handler&, Game&, const Command&>) {
        return handler;
    } else if constexpr (std::is_invocable_v<Handler&, const Command&>) {
        return [handler](Game&, const Command& command) mutable { handler(command); };
    } else if constexpr (std::is_invocable_v<Handler&, Game&>) {
        return [handler](Game& game, const Command&) mutable { handler(game); };
    } else if constexpr (std::is_invocable_v<Handler&>) {
        return [handler](Game&, const Command&) mutable { handler(); };
    } else {
        static_assert(NOT_A_HANDLER<Handler>,
                      "a handler must be a member function without arguments, or callable as "
                      "f(), f(command), f(game) or f(game, command)");
        return {};
    }
}

}  // namespace detail

// Calls any handler, with the command and the objects it names resolved by the game's
// FindObject.
template <typename Game>
class ObActionCallable : public ObActionWithList<Game> {
public:
    // Throws std::invalid_argument if `function` is empty.
    ObActionCallable(int at, const std::vector<int>& words, ObCallable<Game> function)
        : ObActionWithList<Game>(at, words), handler(std::move(function)) {
        if (!handler) {
            throw std::invalid_argument("An action was given an empty handler");
        }
    }

    void Perform(Game* game, int where, const std::vector<int>& command) final {
        handler(*game,
                Command{where, command, Resolved(game, command, 1), Resolved(game, command, 2)});
    }

private:
    static ObObject* Resolved(Game* game, const std::vector<int>& command, std::size_t at) {
        return at < command.size() ? game->FindObject(command[at]) : nullptr;
    }

    ObCallable<Game> handler;
};

// The actions of one game class, tried in registration order, and its timer handlers. Owns
// its actions. Filled while the world is built and read-only afterwards.
template <typename Game>
class ObActionTable {
public:
    void AddFunctionAction(int location, int t1, ObHandler<Game> handler) {
        Append(std::make_unique<ObActionFunction<Game>>(location, std::vector<int>{t1}, handler));
    }
    void AddFunctionAction(int location, int t1, int t2, ObHandler<Game> handler) {
        Append(
            std::make_unique<ObActionFunction<Game>>(location, std::vector<int>{t1, t2}, handler));
    }
    void AddFunctionAction(int location, int t1, int t2, int t3, ObHandler<Game> handler) {
        Append(std::make_unique<ObActionFunction<Game>>(location, std::vector<int>{t1, t2, t3},
                                                        handler));
    }

    void AddMessageAction(int location, int t1, const std::string& text) {
        Append(std::make_unique<ObActionMessage<Game>>(location, std::vector<int>{t1}, text));
    }
    void AddMessageAction(int location, int t1, int t2, const std::string& text) {
        Append(std::make_unique<ObActionMessage<Game>>(location, std::vector<int>{t1, t2}, text));
    }
    void AddMessageAction(int location, int t1, int t2, int t3, const std::string& text) {
        Append(
            std::make_unique<ObActionMessage<Game>>(location, std::vector<int>{t1, t2, t3}, text));
    }

    // An action whose handler is anything MakeCallable takes: a lambda, a member function, a
    // function object; `terms` holds one to three terms or ANY_TERM. A lambda that does not fit
    // fails to compile with one message saying what a handler may be.
    template <typename Handler>
    void AddAction(int location, std::initializer_list<int> terms, Handler handler) {
        Append(std::make_unique<ObActionCallable<Game>>(
            location, std::vector<int>(terms), detail::MakeCallable<Game>(std::move(handler))));
    }
    // An action that prints `text` and ends the line.
    void AddAction(int location, std::initializer_list<int> terms, const std::string& text) {
        Append(std::make_unique<ObActionMessage<Game>>(location, std::vector<int>(terms), text));
    }
    void AddAction(int location, std::initializer_list<int> terms, const char* text) {
        AddAction(location, terms, std::string(text));
    }

    // Throws std::invalid_argument if `timerId` already has a handler here. The handler may be
    // anything an action's may be; it receives a command with no terms.
    template <typename Handler>
    void AddTimerHandler(int timerId, Handler handler) {
        timerHandlers.Add(timerId,
                          TimerHandler{timerId, detail::MakeCallable<Game>(std::move(handler))});
    }

    // Whether nothing was added.
    bool Empty() const { return actions.empty() && timerHandlers.size() == 0; }

    // Runs the first action, in registration order, that answers `command` in `location`.
    // Returns false if none does.
    bool RunCommand(Game* game, int location, const std::vector<int>& command) {
        for (ObActionWithList<Game>* action : CandidatesFor(command)) {
            if (action->Matches(location, command)) {
                action->Perform(game, location, command);
                return true;
            }
        }
        return false;
    }

    // Runs the handler of `timerId`, if there is one, and says whether there was.
    bool RunTimerHandler(Game* game, int timerId) {
        TimerHandler* const found = timerHandlers.Find(timerId);
        if (found == nullptr) {
            return false;
        }
        static const std::vector<int> NO_TERMS;
        found->handler(*game, Command{0, NO_TERMS, nullptr, nullptr});
        return true;
    }

    // What each action refers to, in registration order, then each timer handler.
    std::vector<ActionIds> Ids() const {
        std::vector<ActionIds> ids;
        ids.reserve(actions.size() + timerHandlers.size());
        for (const auto& action : actions) {
            ids.push_back(ActionIds{action->Location(), &action->Pattern(), 0});
        }
        for (const auto& entry : timerHandlers) {
            ids.push_back(ActionIds{ANYWHERE, nullptr, entry.first});
        }
        return ids;
    }

private:
    struct TimerHandler {
        int timerId;
        ObCallable<Game> handler;
    };

    using Candidates = std::vector<ObActionWithList<Game>*>;

    // Every action is indexed under the verb it needs, and one for any verb under every verb,
    // each list in registration order; a command then tries only the actions of its verb.
    void Append(std::unique_ptr<ObActionWithList<Game>> action) {
        ObActionWithList<Game>* const added = action.get();
        actions.push_back(std::move(action));
        if (added->Verb() == ANY_TERM) {
            anyVerb.push_back(added);
            for (auto& entry : byVerb) {
                entry.second.push_back(added);
            }
            return;
        }
        // A verb seen for the first time starts with the earlier actions for any verb.
        byVerb.try_emplace(added->Verb(), anyVerb).first->second.push_back(added);
    }

    const Candidates& CandidatesFor(const std::vector<int>& command) const {
        if (command.empty()) {
            return anyVerb;
        }
        const auto found = byVerb.find(command.front());
        return found == byVerb.end() ? anyVerb : found->second;
    }

    std::vector<std::unique_ptr<ObActionWithList<Game>>> actions;
    std::unordered_map<int, Candidates> byVerb;
    Candidates anyVerb;
    IntegerMap<TimerHandler> timerHandlers{"handler of timer"};
};

}  // namespace ternorbis
