#pragma once
// The day HUD's next-wave alarm: a countdown shown over the last seconds before a wave.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WaveCooldownMeta : public engine::Behaviour {
public:
    static constexpr float ALARM_THRESHOLD = 5.f;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> textCooldown;
    engine::Ref<engine::Transform> handle;

    void onDayFrame();
    int32_t shownCount() const { return shownCount_; }
    const char* typeName() const override { return "WaveCooldownMeta"; }

protected:
    void start() override;
    void onDestroy() override;

private:
    int32_t shownCount_ = 0;
    engine::Signal<float>::Token token_ = 0;
};
