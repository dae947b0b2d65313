#pragma once
// The card of one gear piece: its picture in the frame of the best gem inlaid in it, its level, and
// the five gems of its slots (an entry with gem number 0 for an empty slot). The lobby card adds a
// grade dot per slot, the upgrade mark (the balances pay the next level) and opens the gear window.
#include <cstdint>
#include <vector>

#include "Helper/GearType.h"
#include "Helper/GemRecords.h"
#include "Kestrum/UI/NotificationHolder.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UiGear : public engine::Behaviour {
public:
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> iconGear;
    engine::Ref<engine::Text> textLevel;
    std::vector<GemData> listGemData;  // five entries; rawData 0 is an empty slot

    virtual void initUi(GearType gearType);
    void updateTextLevel(GearType gearType);
    static std::string formatLevel(int32_t level);

    const char* typeName() const override { return "UiGear"; }
};

class ItemGear : public UiGear, public NotificationHolder {
public:
    GearType gearType = GearType::Hood;
    std::vector<engine::Ref<engine::Image>> listGemIndicator;

    // A lobby card of a gear piece under `parent`.
    static ItemGear* build(engine::GameObject* parent, GearType gearType, engine::Vector2 size = {220, 260});

    void initUi(GearType type) override;
    void onClick();

    void refreshNotification() override {}
    bool hasNotification() override;
    bool isNotificationEnabled() override { return true; }

    const char* typeName() const override { return "ItemGear"; }

protected:
    void start() override;
    void onEnable() override;

private:
    bool started_ = false;
};
