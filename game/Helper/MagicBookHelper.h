#pragma once
// Magic book points; the magic book builds on this store.
#include <string_view>

#include "Helper/ResourceHelper.h"

class MagicBookHelper final : public NamedResourceHelper<MagicBookHelper> {
public:
    static constexpr std::string_view TYPE_NAME = "MagicBookHelper";
    static constexpr std::string_view DISPLAY_NAME = HelperText::NAME_MAGIC_BOOK;
};
