#pragma once
// Free-ad tickets: spent one at a time in place of a rewarded ad, bought in packs for diamonds.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Helper/ResourceHelper.h"
#include "Helper/NamedResourceHelper.h"
#include "Helper/FreeAdTicketPack.h"

class FreeAdTicketHelper final : public NamedResourceHelper<FreeAdTicketHelper> {
public:
    static constexpr std::string_view TYPE_NAME = "FreeAdTicketHelper";
    static constexpr std::string_view DISPLAY_NAME = HelperText::NAME_FREE_AD_TICKET;

    static const std::vector<FreeAdTicketPack>& ticketPacks() {
        static const std::vector<FreeAdTicketPack> packs{{5, 300}, {10, 500}, {20, 900}};
        return packs;
    }
};
