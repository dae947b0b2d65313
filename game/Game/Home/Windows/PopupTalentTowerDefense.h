#pragma once
// The tower-defence talent tree as a window, paid with diamonds (see TalentTree). One row per row
// of the database's tower-defence tree; the tree climbs like the citadel's, with a tier line where
// the required level changes, two chain bars (without tracks) up to the last owned talent of each
// column, and the detail bubble of the talent tapped (capped by the UI camera's height).
#include <string>
#include <string_view>
#include <vector>

#include "Game/Home/ILvTalentTd.h"
#include "Game/Home/TalentTree.h"
#include "Kestrum/UI/Popup.h"
#include "Game/Home/Windows/TalentTdTouchZone.h"
#include "engine/ui/EventSystem.h"

class PopupTalentTowerDefense : public TalentTree<Popup, ILvTalentTd> {
public:
    static constexpr std::string_view TYPE_NAME = "PopupTalentTowerDefense";

    static PopupTalentTowerDefense* instance() { return instance_.get(); }
    std::string prefabItem{ILvTalentTd::PATH_TEMPLATE};

    static void registerTemplate();
    void awake() override;
    const char* typeName() const override { return "PopupTalentTowerDefense"; }

protected:
    void start() override;
    void onDestroy() override;
    ILvTalentTd* newRow(engine::GameObject* parent) override;
    const std::vector<TalentAsset>& talentAssets() const override;

private:
    static inline engine::Ref<PopupTalentTowerDefense> instance_;
};
