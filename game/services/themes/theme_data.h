#pragma once

#include <string>

namespace game {

/// One row of a catalogue of backgrounds, card backs or card faces.
struct ThemeData {
    /// How it is got. The catalogues hold these values.
    enum class Unlock { Free = 0, Star = 1, GameWin = 2, Coin = 3 };
    enum class Style { Undefine = 0, Backdrop = 1, Cardback = 2, Cardfront = 3, Theme = 4 };

    std::string id;
    /// The name of its picture or template.
    std::string res;
    std::string title;
    int sort = 0;
    Unlock isLock = Unlock::Free;
    /// The price in stars.
    int star = 0;
};

}  // namespace game
