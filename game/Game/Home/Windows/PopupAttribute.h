#pragma once
// The list of every gem effect inlaid in the hero's gear, one row per effect with the value of all
// its gems summed. The rows are made once, when the window object is created.
#include <string_view>
#include <vector>

#include "Helper/GemEffect.h"
#include "Helper/GemRecords.h"
#include "Kestrum/UI/Popup.h"
#include "Game/Home/Windows/ItemAttribute.h"
#include "engine/ui/Text.h"

class PopupAttribute : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupAttribute";

    std::string prefabItem{ItemAttribute::TEMPLATE};
    engine::Ref<engine::Transform> layout;
    std::vector<engine::Ref<ItemAttribute>> listItem;

    void initUi();
    static void registerTemplate();
    const char* typeName() const override { return "PopupAttribute"; }

protected:
    void awake() override;
    void start() override;

private:
    engine::Routine rebuildLayoutNextFrame();
};
