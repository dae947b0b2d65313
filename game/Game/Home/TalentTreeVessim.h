#pragma once
// The host of the citadel talent tree: one row per row of the database's citadel tree, in order,
// the tier lines where the required night changes, the two chain bars down to the last owned
// talent of each column, and the detail bubble of the talent tapped. The lobby's night panel and
// the tree window both host it.
#include <vector>

#include "Game/Home/ILvTalentVessim.h"
#include "Game/Home/PanelTalentDetail.h"
#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"

class TalentTreeVessim;

// The tree's background: a touch-down on it closes the bubble.
class TalentTreeTouchZone : public engine::Behaviour, public engine::PointerDownHandler {
public:
    engine::Ref<TalentTreeVessim> host;
    void onPointerDown(engine::PointerEventData& e) override;
    const char* typeName() const override { return "TalentTreeTouchZone"; }
};

class TalentTreeVessim : public engine::Behaviour {
public:
    // Where the chain bars sit when their column owns nothing: below the first row, world units.
    static constexpr float CHAIN_REST_OFFSET = 5.f;
    // The bubble's height cap as a share of the camera's orthographic size.
    static constexpr float DETAIL_CAP = 0.65f;

    engine::Ref<engine::Transform> layout;
    engine::Ref<engine::Transform> panelDetailContainer;
    engine::Ref<engine::Transform> chainLeft;
    engine::Ref<engine::Transform> chainRight;
    // The lit bars below the chains' ends and the full-length tracks behind them.
    engine::Ref<engine::Transform> chainBarLeft, chainBarRight, chainTrackLeft, chainTrackRight;
    engine::Ref<ILvTalentVessim> lastItemOwnedLeft;
    engine::Ref<ILvTalentVessim> lastItemOwnedRight;
    std::vector<engine::Ref<ILvTalentVessim>> listItem;
    engine::Ref<PanelTalentDetail> panelDetail;
    // The window form caps the bubble by the UI camera, the lobby panel by the main camera.
    bool capByCanvasCamera = false;

    void showTalentDetail(const TalentSingle& talent, engine::Vector3 position, bool canPay);
    void refreshItems();
    void onTalentPaid();
    void onTouchDown();
    void updateChains();
    // The rows, built at once (the host's start does it when nobody did).
    void buildRows();
    bool built() const { return built_; }

    // Fills `area` with the tree's scroll view, rows' parent, chains and bubble parent, and puts a
    // host of class T on it.
    template <class T>
    static T* buildInto(engine::GameObject* area) {
        T* tree = area->addComponent<T>();
        layOut(tree, area);
        return tree;
    }

    void start() override;
    void lateUpdate() override;
    const char* typeName() const override { return "TalentTreeVessim"; }

protected:
    static void layOut(TalentTreeVessim* tree, engine::GameObject* area);

private:
    float chainRestHeight() const;
    void placeChain(engine::Transform* chain, engine::Transform* bar, float worldY);
    bool built_ = false;
    float chainScale_ = 0;  // the list's scale when the chains were placed
};
