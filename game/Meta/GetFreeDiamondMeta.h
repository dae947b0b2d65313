#pragma once
// The home screen's free diamonds button: five times a day, a watched rewarded ad gives 200
// diamonds, which fly from the button into the diamond counter. The badge shows how many are left.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class GetFreeDiamondMeta : public engine::Behaviour {
public:
    static constexpr int32_t DIAMONDS_PER_CLAIM = 200;

    engine::Ref<engine::Text> textCount;         // the free diamonds left today
    engine::Ref<engine::GameObject> groupCount;  // the badge around it, shown while some are left

    void onClick();
    const char* typeName() const override { return "GetFreeDiamondMeta"; }

protected:
    void start() override;

private:
    void showCount(int32_t count);
};
