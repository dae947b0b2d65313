#pragma once
// The home screen's season pass button: shown once 4 stages are cleared across both ladders, with a
// red dot while a reached level waits to be claimed on the free track or on an unlocked track.
#include "Kestrum/UI/NotificationHolder.h"
#include "engine/core/Core.h"

class SurvivalPassMeta : public engine::Behaviour, public NotificationHolder {
public:
    static constexpr int32_t STAGES_TO_SHOW = 4;

    bool isNotificationEnabled() override;
    bool hasNotification() override;
    void refreshNotification() override {}
    void onClick();

    const char* typeName() const override { return "SurvivalPassMeta"; }

protected:
    void awake() override;
};
