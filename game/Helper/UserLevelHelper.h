#pragma once
// The account experience curve: level 1 from 0 xp, level 2 from 29 xp, level L >= 3 from
// floor(L^1.5) x 30 + 5 xp; inside a level the fraction grows linearly with experience. The level
// of an experience is found in closed form from the curve (then checked against its neighbours),
// so any stored experience, however large, answers at once. Negative experience is level 1.
#include <cstdint>

class UserLevelHelper {
public:
    // The highest level whose starting experience fits a 32-bit integer; the curve stops there.
    static int32_t maxLevel();
    // The experience at which `level` begins (0 below level 2); levels past maxLevel() give the
    // experience of maxLevel().
    static int32_t getXpOfLevel(int32_t level);
    // The level with its fraction toward the next one, in single precision; capped at maxLevel().
    static float xpToLevel(int64_t xp);
    // The whole level alone: how many level starts from level 2 on are at most xp, plus 1.
    static int32_t xpToLevelRounded(int64_t xp);
    // Nothing to load: the curve has no state.
    static void initLevel() {}
};
