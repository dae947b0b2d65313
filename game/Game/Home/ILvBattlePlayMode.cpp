/*
 * Fills a stage box from its list's mode and the stored clearance. When the list assigns a content
 * id, the box sets its title and lock state first, then its look, then its chest and clear flags.
 * The focus look depends on the lock state, and the clear mark on the refreshed flags, so that
 * order matters.
 */
#include "Game/Home/ILvBattlePlayMode.h"

#include <algorithm>
#include <cmath>

#include "Game/Home/HomeTexts.h"
#include "Game/Home/ItemStageInfo.h"
#include "Game/Home/ListviewPlayMode.h"
#include "Game/Home/PageWorld.h"
#include "Game/Home/UiStageDayNight.h"
#include "Helper/StageHelper.h"

namespace {
// A box without a stage list counts as night.
GameMode modeOf(const ILvBattlePlayMode& box) {
    const ListviewPlayMode* list = box.listview();
    return list ? list->gameMode : GameMode::Night;
}
}  // namespace

// The cast is guarded by an exact type name, so a list class that reports another name yields null
// here.
ListviewPlayMode* ILvBattlePlayMode::listview() const {
    engine::CircularScrollList* owner = list();
    return owner && std::string_view(owner->typeName()) == "ListviewPlayMode" ? static_cast<ListviewPlayMode*>(owner)
                                                                              : nullptr;
}

void ILvBattlePlayMode::start() {
    if (PageWorld* page = PageWorld::instance())
        if (auto* pageNode = page->getComponent<NotificationNode>())
            if (NotificationNode* own = notificationNode.get()) pageNode->addSubNode(own);
}

void ILvBattlePlayMode::updateDisplayContent(int id) {
    const GameMode mode = modeOf(*this);
    if (engine::Text* title = textStage.get()) title->setText(HomeTexts::stageTitle(mode, id + 1));
    // With reached index 4, ids 0 to 4 are open and id 5 is locked. Its lock text gets 5, the
    // one-based number of the stage just before it.
    isLocked_ = id > StageHelper::getReachedIndex(mode);
    if (isLocked_)
        if (ItemText* lock = markerLocked.get()) lock->setText(HomeTexts::clearStageFirst(mode, id));
    setStatusFocusing(false);
    if (NotificationNode* node = notificationNode.get()) node->refreshNotification();
    else refreshNotification();
    if (engine::GameObject* mark = markerClear.get()) mark->setActive(isCleared);
}

void ILvBattlePlayMode::setStatusFocusing(bool isFocusing) {
    const bool grey = isLocked_ || !isFocusing;
    const UiStageDayNight* stages = UiStageDayNight::instance();
    if (engine::Image* image = imageStage.get())
        image->setMaterial(grey ? engine::UiMaterial::greyscaleMaterial() : nullptr);
    // Without the day and night screen the title keeps its present colour.
    if (engine::Text* title = textStage.get())
        if (stages) title->setColor(grey ? stages->textColorGrayScale : stages->textColorFocus);
    if (engine::GameObject* frame = focusFrame.get()) frame->setActive(isFocusing);
    if (ItemText* lock = markerLocked.get()) lock->setActive(isLocked_);
}

void ILvBattlePlayMode::onBoxMoved(float positionRatio) {
    // At ratio 0.5 alpha is 1 - 1.3 * 0.5 = 0.35; from about 0.77 outwards, on either side, the
    // clamp holds it at 0.
    if (engine::CanvasGroup* group = canvasGroup.get())
        group->setAlpha(std::clamp(1.f - TRANSPARENT_FACTOR * std::fabs(positionRatio), 0.f, 1.f));
}

// The equality test matters for a threshold of 1, which a full clearance could never exceed.
bool ILvBattlePlayMode::isChestDue(bool claimed, float retainedPercent, float threshold) {
    return !claimed && (retainedPercent == 1.f || retainedPercent > threshold);
}

void ILvBattlePlayMode::refreshNotification() {
    const GameMode mode = modeOf(*this);
    const int32_t stage = stageIndex();
    const float p = StageHelper::getStageRetainedPercent(stage, mode);
    isCleared = p == 1.f;
    hasChestToClaim = false;
    const ItemStageInfo* info = ItemStageInfo::instance();
    // The chest count comes from the info panel's list for the mode; with no panel there are no
    // chests and so no red dot.
    const size_t chests = info ? (mode == GameMode::Day ? info->listItemProgressDay : info->listItemProgressNight).size() : 0;
    for (size_t c = 0; c < chests; ++c) {
        const auto chest = static_cast<int32_t>(c);
        if (isChestDue(StageHelper::isStageProgressionChestClaimed(stage, chest, mode), p,
                       StageHelper::getClearancePercentForProgressionChest(chest, mode)))
            hasChestToClaim = true;
    }
}
