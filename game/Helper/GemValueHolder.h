#pragma once

// The value of a gem group: `secondValue` only for RampartStrength (the wall's armour).
struct GemValueHolder {
    float value = 0;
    float secondValue = 0;
};
