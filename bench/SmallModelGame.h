#pragma once

#include <memory>

#include <ternorbis/engine/OrbisGame.h>

// A game on the world model of Bitmancer's size, for a turn measured beside one of Bitmancer's
// in worlds of the same size: the caretaker's cottage, seven places and twelve things, with
// four numbers and three timers like Bitmancer's. It has a locked trapdoor and a door its key
// could lock, a cupboard holding two keys, a desk with a lamp and a book on it, a dark cellar,
// scenery and things fixed in place, and names that share words. Nothing happens in it but
// what the world model does; the player starts in the hall.
//
//                         bagno
//                           |
//   studiolo -porta- ingresso - cucina             (the camera: up from the ingresso)
//                           |       | botola (locked: the iron key)
//                      giardino   cantina (dark)
class SmallModelGame : public ternorbis::OrbisGame {
public:
    enum Location {
        GARDEN = 1,
        HALL,
        KITCHEN,
        CELLAR,
        STUDY,
        BEDROOM,
        BATHROOM,
    };
    // Objects, each named by the term with the same id.
    enum Object {
        STUDY_DOOR = 101,
        TRAPDOOR,
        CUPBOARD,
        IRON_KEY,
        BRASS_KEY,
        STOVE,
        DESK,
        LAMP,
        RED_BOOK,
        BOOKCASE,
        BARREL,
        WINE,
    };

    explicit SmallModelGame(std::unique_ptr<ternorbis::IOManager> io = nullptr);

protected:
    void ShowTitle() override;
    void ShowPrologue() override;
    void BuildWorld(ternorbis::WorldTables& world) override;
};
