#pragma once
// One kind of monster in the night's monster list: its icon and "alive/spawned", in the dead colour
// once one of the kind has died.
#include <string_view>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Boss;

class ILvBossShortcut : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ILvBossShortcut";
    static constexpr std::string_view FORMAT_COUNT = "{0}/{1}";

    engine::Ref<engine::Image> iconBoss;
    engine::Ref<engine::Text> textCount;
    engine::Color aliveColor = engine::Color::white();
    engine::Color deathColor{1.f, 0.35f, 0.35f, 1.f};
    engine::Ref<Boss> boss;

    void setBoss(Boss* value);
    // The counts of the remembered monster's kind; nothing until the night holds a record of it.
    void refreshCount();
    int32_t bossId() const { return bossId_; }

    const char* typeName() const override { return TYPE_NAME; }

private:
    // Kept apart from the monster, which goes a few seconds after its death.
    int32_t bossId_ = 0;
};
