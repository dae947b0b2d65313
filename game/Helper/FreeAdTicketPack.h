#pragma once
#include <cstdint>

// A pack of free-ad tickets sold for diamonds.
struct FreeAdTicketPack {
    int32_t amount = 0;  // tickets granted
    int32_t price = 0;   // diamonds charged
};
