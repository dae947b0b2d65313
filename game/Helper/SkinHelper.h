#pragma once
// The chosen skin of the board layer (1 when none was chosen).
#include <cstdint>

class SkinHelper {
public:
    static void init();
    static int32_t skinId() { return skinId_; }
    static void setSkinId(int32_t id);

private:
    static void reset() { skinId_ = 0; }
    static inline int32_t skinId_ = 0;
};
