#pragma once
// The language window: a list in which a tap switches the game's language at once.
#include <string>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "Popup/ILvLanguage.h"

class PopupSelectLanguage : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupSelectLanguage";
    std::string prefabItem{ILvLanguage::TEMPLATE};
    engine::Ref<engine::Transform> layout;

    void awake() override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupSelectLanguage"; }
};
