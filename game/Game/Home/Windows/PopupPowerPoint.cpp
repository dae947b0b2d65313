/*
 * Shows the gear's power point bonus as one sentence, which start composes for the selected mode
 * and writes into the text that the template left empty.
 */
#include "Game/Home/Windows/PopupPowerPoint.h"

#include "Game/Home/HeroTexts.h"
#include "Helper/GearHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupKit.h"

std::string PopupPowerPoint::formatPercent(float fraction) {
    // Takes a fraction, not a percentage: 0.125 becomes 12.5 before formatting.
    return TUtils::FormatString(HeroTexts::FORMAT_PERCENT, static_cast<double>(fraction) * 100.0);
}

std::string PopupPowerPoint::buildText() {
    if (StageHelper::isModeDaySelected(false))
        return HomeTexts::text(HeroTexts::POWER_DAY, {formatPercent(GearHelper::powerPointBuff())});
    return HomeTexts::text(HeroTexts::POWER_NIGHT, {formatPercent(GearHelper::powerPointBuffNight())});
}

// The text is composed once, when the window starts, from the mode and gear of that moment.
void PopupPowerPoint::start() { PopupKit::setText(textPowerPoint, buildText()); }

// ---- Template ----

namespace {

constexpr engine::Vector2 kSize{860, 560};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* w = PopupKit::titledWindow<PopupPowerPoint>(parent, kSize, HomeTexts::text(HeroTexts::POWER_TITLE), &root);
    engine::Text* t = PopupKit::text("TextPowerPoint", root, "", {740, 300}, {0, -40}, 46, UiBuild::textColor());
    // Lets a long translation break into several lines inside the 740 wide box.
    t->setWrapping(true);
    w->textPowerPoint = t;
    return root;
}

}  // namespace

void PopupPowerPoint::registerTemplate() {
    if (!firstCall<&PopupPowerPoint::registerTemplate>()) return;
    PopupKit::registerWindow<PopupPowerPoint>(build);
}
