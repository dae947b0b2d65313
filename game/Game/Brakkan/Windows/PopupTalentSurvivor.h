#pragma once
// The Brakkan talents window: one item per talent track, and a detail panel showing the owned
// totals with the next step's gain and the unlock button.
#include <string_view>
#include <vector>

#include "Game/Brakkan/Windows/ILvTalentSurvivor.h"
#include "Game/Brakkan/Windows/TalentBinder.h"
#include "Kestrum/UI/Popup.h"

class PopupTalentSurvivor : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupTalentSurvivor";
    static PopupTalentSurvivor* instance() { return instance_.get(); }

    engine::Ref<TalentBinder> talentBinder;
    engine::Ref<engine::Transform> layout;
    std::vector<engine::Ref<ILvTalentSurvivor>> items;

    void onClickItem(ILvTalentSurvivor* item);
    static void registerTemplate();
    const char* typeName() const override { return "PopupTalentSurvivor"; }

protected:
    void awake() override { instance_ = this; }
    void start() override;

private:
    static inline engine::Ref<PopupTalentSurvivor> instance_;
};
