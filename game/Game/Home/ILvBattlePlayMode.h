#pragma once
// One stage box of a circular stage list: the stage's title, its lock text, its clear mark and its
// red dot (an unclaimed progression chest that is due). Grey unless focused and reached; it fades
// out towards the list's ends.
#include <cstdint>

#include "Kestrum/UI/ItemText.h"
#include "Kestrum/UI/NotificationHolder.h"
#include "Kestrum/UI/NotificationNode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CircularScrollList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ListviewPlayMode;

class ILvBattlePlayMode : public engine::CircularListBox, public NotificationHolder {
public:
    static constexpr float TRANSPARENT_FACTOR = 1.3f;

    engine::Ref<engine::Image> imageStage;
    engine::Ref<engine::Text> textStage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<ItemText> markerLocked;
    engine::Ref<engine::GameObject> focusFrame;
    engine::Ref<NotificationNode> notificationNode;
    engine::Ref<engine::GameObject> markerClear;
    bool hasChestToClaim = false;
    bool isCleared = false;

    bool isLocked() const { return isLocked_; }
    int32_t stageIndex() const { return contentId(); }
    int32_t stageId() const { return contentId() + 1; }
    ListviewPlayMode* listview() const;

    void updateDisplayContent(int contentId) override;
    void onBoxMoved(float positionRatio) override;
    void setStatusFocusing(bool isFocusing);

    // Recomputes the clear mark and the due chests from the stored clearance.
    void refreshNotification() override;
    bool hasNotification() override { return hasChestToClaim; }
    bool isNotificationEnabled() override { return true; }

    // The chest is due: not claimed, and the stage fully cleared or its clearance strictly above
    // the chest's threshold.
    static bool isChestDue(bool claimed, float retainedPercent, float threshold);

    const char* typeName() const override { return "ILvBattlePlayMode"; }

protected:
    void start() override;

private:
    bool isLocked_ = false;
};
