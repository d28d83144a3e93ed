#pragma once

// The ids of the terms every game has, which the engine's verbs and parser rely on.
namespace StandardTerms {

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

}  // namespace StandardTerms
