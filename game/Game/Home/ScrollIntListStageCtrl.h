#pragma once
// A snapping list of stage info panels: the centred panel at 1.1 of its size, the others down to
// 0.9 a slot away.
#include "Game/Home/ItemStageInfo.h"
#include "Game/Home/ScrollIntCtrl.h"

class ScrollIntListStageCtrl : public ScrollIntCtrl<ItemStageInfo> {
public:
    static constexpr float MIN_SCALE = 0.9f;
    static constexpr float MAX_SCALE = 1.1f;
    const char* typeName() const override { return "ScrollIntListStageCtrl"; }

protected:
    void awake() override {
        SetScale(MIN_SCALE, MAX_SCALE);
        ScrollIntCtrl<ItemStageInfo>::awake();
    }
};
