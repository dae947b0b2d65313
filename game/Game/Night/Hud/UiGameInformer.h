#pragma once
// The monster toasts: while enabled it hears every game inform and shows a rising toast for a
// monster that escaped, levelled up or used a skill. An inform of any other kind shows nothing.
#include <optional>
#include <string>

#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "engine/core/Core.h"

class UiGameInformer : public engine::Behaviour, public EventListener<GameInformEvent> {
public:
    // Inactive toasts, pulled active.
    engine::Ref<ObjectPoolerInactive> toastPooler;

    // The toast text of an inform; none for a kind that shows no toast.
    static std::optional<std::string> textOf(const GameInformEvent& inform);
    void OnEvent(GameInformEvent inform) override;
    const char* typeName() const override { return "UiGameInformer"; }

protected:
    void onEnable() override { EventManager::AddListener<GameInformEvent>(this); }
    void onDisable() override { EventManager::RemoveListener<GameInformEvent>(this); }
};
