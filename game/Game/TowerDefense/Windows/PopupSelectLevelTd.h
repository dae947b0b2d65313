#pragma once
// The tower-defence level list: a lock on each level not yet reached; a tap on a reached level
// writes it as the run's map, records the mode and level in the session and moves to the
// tower-defence scene behind a fade.
#include <cstdint>
#include <string_view>

#include "Popup/ILvSelectLevelTd.h"
#include "Popup/PopupSelectLevel.h"

class PopupSelectLevelTd : public PopupSelectLevel {
public:
    static constexpr std::string_view TYPE_NAME = "PopupSelectLevelTd";
    static constexpr float FADE_IN = 0.5f, STAY = 0.5f, FADE_OUT = 0.3f;

    // Refused (nothing happens) for a locked level; a second tap while the scene changes does nothing.
    void onClickLevel(int32_t level) override;

    static void registerTemplate();
    const char* typeName() const override { return "PopupSelectLevelTd"; }

private:
    bool starting_ = false;
};
