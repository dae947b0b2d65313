#pragma once
// The refrigerator of a tower-defence room: its slow field shows for a moment every pulse.
#include "Game/TowerDefense/TdRoomItem.h"

class TdRoomRefrig : public TdRoomItem {
public:
    static constexpr float PULSE_SECONDS = 10.f;
    engine::Ref<engine::GameObject> fxSlow;

    const char* typeName() const override { return "TdRoomRefrig"; }

protected:
    void start() override;

private:
    static engine::Routine pulse(engine::Ref<TdRoomRefrig> self);
};
