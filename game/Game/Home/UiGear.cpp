/*
 * Fills a gear card from the gems inlaid in the current formation. initUi reads the slots, picks
 * the best grade for the frame, then paints the frame and icon and sets the level; updateTextLevel
 * can refresh the level alone.
 */
#include "Game/Home/UiGear.h"

#include <algorithm>
#include <string>

#include "Popup/GemItems.h"
#include "Helper/BlueprintHelper.h"
#include "Helper/GearHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GoldHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Button.h"

std::string UiGear::formatLevel(int32_t level) {
    return PopupKit::localizedOr("gear_level_short", "Lv.{[VALUE]}", {std::to_string(level)});
}

void UiGear::initUi(GearType gearType) {
    listGemData.clear();
    const std::vector<int32_t> inlaid = GemHelper::getInlaidGemInGearCurrentFormation(gearType);
    // A copy: the gem records of the loop are gone by the time the frame is painted.
    std::optional<GemGradeInfo> best;
    GemGrade bestGrade = GemGrade::None;
    for (size_t slot = 0; slot < static_cast<size_t>(GemHelper::SLOT_COUNT); ++slot) {
        // The inlaid list may be shorter than the slot count. With two entries, the slots from
        // index 2 on read as 0 and become empty gems, so listGemData keeps its full length.
        const int32_t value = slot < inlaid.size() ? inlaid[slot] : 0;
        if (value == 0) {
            listGemData.push_back(GemData{});
            continue;
        }
        GemData gem = GemData::fromRawData(value);
        // The first slot keeps the frame on equal grades.
        if (gem.gemId.grade > bestGrade) {
            bestGrade = gem.gemId.grade;
            best = gem.gradeInfo;
        }
        listGemData.push_back(std::move(gem));
    }
    // With no gem above grade None, the empty frame and its colour are used.
    const GemGradeInfo& frameInfo = best ? *best : GemLook::emptyGradeInfo();
    GemLook::paint(frame, frameInfo.frameGear, GemLook::gradeColor(best ? bestGrade : GemGrade::None));
    const GearAsset* gear = GemLook::gearAsset(gearType);
    // A gear without a record falls back to an icon path made from its type's name.
    GemLook::paint(iconGear, gear ? gear->iconGear : "Icons/Gear/" + enumName(gearType), engine::Color::white());
    updateTextLevel(gearType);
}

void UiGear::updateTextLevel(GearType gearType) {
    if (engine::Text* t = textLevel.get()) t->setText(formatLevel(GearHelper::getGearLevel(gearType)));
}
