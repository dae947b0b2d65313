#pragma once
// The survivor list of survival and reaper nights: when the night starts (the survivors are
// placed) it makes one item per survivor in the night's list order, the user's own first. Items
// stay for the whole night; a survivor who dies keeps its item, marked killed. In other nights the
// list removes its own object.
#include <cstdint>
#include <string>

#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "engine/core/Core.h"

class UiDirectorPlayerShortcut : public engine::Behaviour, public EventListener<int32_t> {
public:
    // Template path of one item (an ILvPlayerShortcut).
    std::string listItemTemplate;

    void OnEvent(int32_t event) override;
    const char* typeName() const override { return "UiDirectorPlayerShortcut"; }

protected:
    void start() override;
    void onEnable() override { EventManager::AddListener<int32_t>(this); }
    void onDisable() override { EventManager::RemoveListener<int32_t>(this); }

private:
    void rebuild();
};
