#pragma once

namespace ternorbis {

// The ids of the terms SetupStandardVocabulary registers, which the engine's verbs and parser
// rely on: a game refers to them by these names (terms::LOOK) and numbers its own terms from
// FIRST_GAME_TERM on. Their words are listed in the guide.
namespace terms {

enum Id : int {
    NORTH = 1,
    SOUTH,
    EAST,
    WEST,
    UP,
    DOWN,
    GO,
    TAKE,
    DROP,
    LOOK,
    INVENTORY,
    LOAD,
    SAVE,
    QUIT,
    RESTART,
    GIVE,
    OPEN,
    WAIT,
    SLEEP,
    TALK,
    JUMP,
    SHOUT,
    SING,
    FLEE,
    SWEAR,
    INSULT,
    INSULT_NARRATOR,
    KILL,
    ATTACK,
    KILL_ONESELF,
    USE,
    RUN,
    EAT,
    DRINK,
    MOVE,
    PULL,
    PUSH,
    GO_OUT,
    GO_IN,
    INSTRUCTIONS
};

// The lowest id free for a game's own terms.
constexpr int FIRST_GAME_TERM = INSTRUCTIONS + 1;

}  // namespace terms

}  // namespace ternorbis
