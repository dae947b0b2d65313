#pragma once
// A status banner that slides in from above the screen, holds, leaves through the bottom and closes
// itself 2.5 s after its text is set. It does not take the back key.
#include <string>
#include <string_view>

#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

class PopupPuzzleTargetStatus : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupPuzzleTargetStatus";
    static constexpr float OFFSET = 300;
    static constexpr float WAIT_BEFORE = 0.5f;
    static constexpr float MOVE_SECONDS = 1.f;
    static constexpr float HOLD_SECONDS = 0.7f;
    static constexpr float LEAVE_SECONDS = 0.3f;

    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Text> textStatus;

    void setStatus(const std::string& status);
    bool onBackPress() override { return false; }

    // Opens the banner through the global canvas with the status set; none without a canvas.
    static PopupPuzzleTargetStatus* show(const std::string& status);
    static void registerTemplate();
    const char* typeName() const override { return "PopupPuzzleTargetStatus"; }

private:
    void doAnimation();
};
