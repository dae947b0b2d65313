#pragma once
// The night's monster list: one item per kind of monster that has come this night, alive out of
// spawned. A scene may hold one list per play mode; only the one of the running mode stays.
#include <cstdint>
#include <map>
#include <string>

#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"

class ILvBossShortcut;

class UiDirectorBossShortcut : public engine::Behaviour, public EventListener<OnBossLifeEvent> {
public:
    static constexpr const char* TYPE_NAME = "UiDirectorBossShortcut";

    // Template path of one item (an ILvBossShortcut).
    std::string shortcutItemTemplate;
    PlayMode playMode = PlayMode::Suvival;
    std::map<int32_t, engine::Ref<ILvBossShortcut>> mapItem;

    void OnEvent(OnBossLifeEvent event) override;

    const char* typeName() const override { return TYPE_NAME; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // The steered monster's spawn comes before its record: its item shows once the record exists.
    void update() override;
};
