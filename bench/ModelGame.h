#pragma once

#include <memory>

#include <ternorbis/engine/OrbisGame.h>

// A short game on the world model, of the size of a real one, for measuring its turns beside
// Bitmancer's: the notary's house, twelve places and some forty things, with doors locked and
// not, things in and on others, dark places and lights, scenery, and names that share words.
// Nothing happens in it but what the world model does; the player starts in the hall.
//
//   soffitta (dark), up from the pianerottolo
//   camera degli ospiti - pianerottolo - camera da letto      (the pianerottolo: up from the atrio)
//          studio
//            | porta (locked: the brass key)
//        corridoio - bagno
//            |
//   biblioteca -porta- atrio - cucina
//                        |         | botola (locked: the iron key)
//                     portone    cantina (dark)
//                        |
//                     giardino
class ModelGame : public ternorbis::OrbisGame {
public:
    enum Location {
        GARDEN = 1,
        HALL,
        KITCHEN,
        CELLAR,
        LIBRARY,
        CORRIDOR,
        STUDY,
        BATHROOM,
        LANDING,
        BEDROOM,
        GUEST_ROOM,
        ATTIC,
    };
    // Objects, each named by the term with the same id.
    enum Object {
        FRONT_DOOR = 101,
        BENCH,
        NEWSPAPER,
        COAT_RACK,
        HAT,
        UMBRELLA_STAND,
        UMBRELLA,
        CUPBOARD,
        JAR,
        BISCUITS,
        KITCHEN_TABLE,
        KNIFE,
        BREAD,
        IRON_KEY,
        STOVE,
        KITCHEN_WINDOW,
        TRAPDOOR,
        BARREL,
        WINE,
        RACK,
        VINEGAR,
        LIBRARY_DOOR,
        DESK,
        LAMP,
        RED_BOOK,
        BLUE_BOOK,
        BOOKCASE,
        STUDY_DOOR,
        SAFE,
        GOLD_COIN,
        WILL,
        PORTRAIT,
        MIRROR,
        BATHROOM_CABINET,
        SOAP,
        BRASS_KEY,
        BED,
        WARDROBE,
        GOLD_KEY,
        CHEST,
        BLANKET,
        MATCHES,
        TRUNK,
        DOLL,
        CANDLE,
    };

    explicit ModelGame(std::unique_ptr<ternorbis::IOManager> io = nullptr);

protected:
    void ShowTitle() override;
    void ShowPrologue() override;
    void BuildWorld(ternorbis::WorldTables& world) override;
};
