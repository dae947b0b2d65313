#pragma once
// The praise badge with a combo count; a count below 2 shows no number.
#include <cstdint>
#include <functional>

#include "Game/Shared/FxWow.h"
#include "engine/ui/Text.h"

class FxWowCombo : public FxWow {
public:
    engine::Ref<engine::Text> textComboCount;

    using FxWow::show;
    void show(int32_t combo, std::function<void()> onComplete);

    const char* typeName() const override { return "FxWowCombo"; }
};
