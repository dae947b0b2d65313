#pragma once
// The castle page's panel of the night mode: the citadel talent tree with its red dot.
#include "Game/Home/TalentTreeVessim.h"

class PanelTalentNight : public TalentTreeVessim {
public:
    static PanelTalentNight* instance() { return instance_.get(); }
    engine::Ref<engine::GameObject> notificationNode;

    void awake() override { instance_ = this; }
    // The panel under `parent`, filling it.
    static PanelTalentNight* build(engine::GameObject* parent);
    const char* typeName() const override { return "PanelTalentNight"; }

private:
    static inline engine::Ref<PanelTalentNight> instance_;
};
