#pragma once
// A scrolling list of many entries shown by a few recycled boxes around a centre. The list holds
// `contentCount` entries (content ids 0 .. count - 1); its boxes stand `boxSpacing` apart along its
// axis (ids grow to the right, or downwards), the focused entry at the centre. As the list moves,
// a box that leaves one end comes back at the other with a new entry (updateDisplayContent), and
// every box hears its place (onBoxMoved: -1 at one end of the boxes' span, 0 at the centre, 1 at
// the other end). A looping list goes round from the last entry to the first; otherwise it stops at
// both ends and boxes beyond them are hidden.
//
// Dragging moves the list with the finger; on release it glides, then settles on the nearest
// entry, and `onMovementEnded` is heard with the focused id. selectContentId brings an entry to
// the centre, at once or with a short glide (nothing when it is focused already). Tapping a box
// is heard through `onBoxClicked`.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/CircularListBox.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CircularScrollList : public UIBehaviour,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction() const { return direction_; }
    void setDirection(Direction d) { direction_ = d; }
    float boxSpacing() const { return spacing_; }
    // At least 1 canvas unit.
    void setBoxSpacing(float s) { spacing_ = s < 1 ? 1 : s; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }

    // The boxes, in order; they are placed under the list's object.
    void setBoxes(const std::vector<CircularListBox*>& boxes);
    const std::vector<Ref<CircularListBox>>& boxes() const { return boxes_; }
    // The number of entries and the one to focus first (clamped).
    void setContent(int count, int focusedId = 0);
    int contentCount() const { return count_; }

    int focusingContentId() const;
    CircularListBox* focusingBox() const;
    bool isMoving() const { return dragging_ || gliding_ || easing_; }
    void selectContentId(int id, bool animated);

    Signal<int>& onMovementEnded() { return onMovementEnded_; }
    Signal<CircularListBox*>& onBoxClicked() { return onBoxClicked_; }

    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void update() override;
    const char* typeName() const override { return "CircularScrollList"; }

private:
    float along(Vector2 v) const;
    float clampOffset(float o) const;
    int wrap(int id) const;
    void arrange(bool force);
    void endMovement();

    Direction direction_ = Direction::Vertical;
    float spacing_ = 200;
    bool loop_ = false;
    std::vector<Ref<CircularListBox>> boxes_;
    int count_ = 0;
    float offset_ = 0;  // the focused position, in entries
    float velocity_ = 0;  // entries per second
    bool dragging_ = false, gliding_ = false, easing_ = false;
    Vector2 lastLocal_;
    float easeFrom_ = 0, easeTo_ = 0, easeTime_ = 0, easeDuration_ = 0.25f;
    float arrangedOffset_ = -1e9f;
    Signal<int> onMovementEnded_;
    Signal<CircularListBox*> onBoxClicked_;
};

}  // namespace engine
