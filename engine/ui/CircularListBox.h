#pragma once
// One recycled box of a circular scrolling list (engine/ui/CircularScrollList.h): the entry it shows
// and where it stands; a tap on it is heard through the list.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CircularScrollList;

// One box of the list; the game derives its items from it.
class CircularListBox : public UIBehaviour, public PointerClickHandler {
public:
    int contentId() const { return contentId_; }
    CircularScrollList* list() const { return list_.get(); }
    // The entry shown changed.
    virtual void updateDisplayContent(int contentId) { (void)contentId; }
    // The box moved; `positionRatio` as described above.
    virtual void onBoxMoved(float positionRatio) { (void)positionRatio; }
    void onPointerClick(PointerEventData& e) override;
    const char* typeName() const override { return "CircularListBox"; }

private:
    friend class CircularScrollList;
    Ref<CircularScrollList> list_;
    int contentId_ = -1;
    float lastRatio_ = 2;
};

}  // namespace engine
