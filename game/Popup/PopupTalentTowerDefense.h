#pragma once
// The tower-defence talent tree as a window, paid with diamonds. One row per row of the database's
// tower-defence tree; the tree climbs like the citadel's: the first row at the bottom, a tier line
// where the required level changes, two chain bars up to the last owned talent of each column, and
// the detail bubble of the talent tapped (capped by the UI camera's height).
#include <string>
#include <string_view>
#include <vector>

#include "Game/Home/ILvTalentTd.h"
#include "Game/Home/PanelTalentDetail.h"
#include "Kestrum/UI/Popup.h"
#include "engine/ui/EventSystem.h"

class PopupTalentTowerDefense : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupTalentTowerDefense";
    // Where a chain bar sits when its column owns nothing: below the first row, world units.
    static constexpr float CHAIN_REST_OFFSET = 5.f;
    // The bubble's height cap as a share of the UI camera's orthographic size.
    static constexpr float DETAIL_CAP = 0.65f;

    static PopupTalentTowerDefense* instance() { return instance_.get(); }
    std::string prefabItem{ILvTalentTd::PATH_TEMPLATE};
    engine::Ref<engine::Transform> layout;
    std::string prefabPanelDetail{PanelTalentDetail::PATH_TEMPLATE};
    engine::Ref<engine::Transform> panelDetailContainer;
    engine::Ref<engine::Transform> chainLeft;
    engine::Ref<engine::Transform> chainRight;
    // The lit bars from the list's bottom up to the chains' ends.
    engine::Ref<engine::Transform> chainBarLeft, chainBarRight;
    engine::Ref<ILvTalentTd> lastItemOwnedRight;
    engine::Ref<ILvTalentTd> lastItemOwnedLeft;
    std::vector<engine::Ref<ILvTalentTd>> listItem;
    engine::Ref<PanelTalentDetail> panelDetail;

    void showTalentDetail(const TalentSingle& talent, engine::Vector3 position, bool canPay);
    void refreshItems();
    void onTalentPaid();
    void onTouchDown();
    void updateChains();

    static void registerTemplate();
    void awake() override;
    const char* typeName() const override { return "PopupTalentTowerDefense"; }

protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void placeChain(engine::Transform* chain, engine::Transform* bar, float worldY);
    static inline engine::Ref<PopupTalentTowerDefense> instance_;
    float chainScale_ = 0;  // the list's scale when the chains were placed
};

// The tree's background: a touch-down on it closes the bubble.
class TalentTdTouchZone : public engine::Behaviour, public engine::PointerDownHandler {
public:
    void onPointerDown(engine::PointerEventData&) override {
        if (PopupTalentTowerDefense* tree = PopupTalentTowerDefense::instance()) tree->onTouchDown();
    }
    const char* typeName() const override { return "TalentTdTouchZone"; }
};
