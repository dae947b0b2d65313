#pragma once
// The lobby's talent button: opens the talent tree of the mode the shown page belongs to. The
// play page and the challenge page show citadel nights, so both open the citadel tree; the other
// lobby pages belong to no mode with a tree and the tap does nothing there.
#include <cstdint>

#include "Game/Home/PanelTalentDetail.h"
#include "engine/core/Core.h"

class UiDirectorTalent : public engine::Behaviour {
public:
    // The per-mode marks of the button, hidden when it is created.
    engine::Ref<engine::GameObject> buttonVc, buttonSvv, buttonTd;

    // The mode whose tree a lobby page opens (None: no tree).
    static GameModeKind modeOfPage(int32_t page);
    // Opens the mode's tree and logs the click; false, doing nothing, for a mode without one.
    static bool openTalentTree(GameModeKind mode);
    void onClick();
    // The button on `parent` (the play page), under its feature column. The challenge page's
    // cards carry talent buttons of their own, so the button stays on the play page.
    static UiDirectorTalent* build(engine::GameObject* parent);

    void awake() override;
    const char* typeName() const override { return "UiDirectorTalent"; }
};
