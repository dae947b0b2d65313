#pragma once
// The lobby's card of a gear piece: a grade dot per gem slot, the upgrade mark while the balances pay
// the next level; a tap opens the gear window.
#include <cstdint>
#include <vector>

#include "Game/Home/UiGear.h"
#include "Helper/GearType.h"
#include "Kestrum/UI/NotificationHolder.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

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
