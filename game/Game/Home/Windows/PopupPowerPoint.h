#pragma once
// What the gear's power point adds in the lobby's selected mode: the day bonus while the day is
// selected, the night bonus otherwise, as a percentage.
#include <string>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

class PopupPowerPoint : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupPowerPoint";

    engine::Ref<engine::Text> textPowerPoint;

    // The fraction as a percentage ("12.5%").
    static std::string formatPercent(float fraction);
    // The text the window shows for the current selection.
    static std::string buildText();

    static void registerTemplate();
    const char* typeName() const override { return "PopupPowerPoint"; }

protected:
    void start() override;
};
