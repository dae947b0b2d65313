#pragma once
// What both diamond talent trees share: the citadel's (the castle page's panel and its window) and
// the tower defence's window. One row per row of the mode's tree in the database; the tree climbs,
// the first row at the bottom and each next row above it, a tier line where the required value
// changes, two chain bars from the list's bottom up to the last owned talent of each column (just
// below the first row while the column owns nothing), and the detail bubble of the talent tapped,
// no higher than a share of the camera's height.
//
// `Base` is what the tree is (a plain behaviour or a window), `Row` its row class, whose MODE says
// whose store owns the talents. A tree says how it makes a row and which rows its mode has.
#include <string>
#include <vector>

#include "Game/Home/PanelTalentDetail.h"
#include "Records/TalentAsset.h"
#include "Records/TalentSingle.h"
#include "engine/core/Core.h"

template <class Base, class Row>
class TalentTree : public Base {
public:
    // Where the chain bars sit when their column owns nothing: below the first row, world units.
    static constexpr float CHAIN_REST_OFFSET = 5.f;
    // The bubble's height cap as a share of the camera's orthographic size.
    static constexpr float DETAIL_CAP = 0.65f;

    engine::Ref<engine::Transform> layout;
    engine::Ref<engine::Transform> panelDetailContainer;
    engine::Ref<engine::Transform> chainLeft;
    engine::Ref<engine::Transform> chainRight;
    // The lit bars below the chains' ends, and the full-length tracks behind them (only the
    // citadel's tree draws tracks).
    engine::Ref<engine::Transform> chainBarLeft, chainBarRight, chainTrackLeft, chainTrackRight;
    engine::Ref<Row> lastItemOwnedLeft;
    engine::Ref<Row> lastItemOwnedRight;
    std::vector<engine::Ref<Row>> listItem;
    std::string prefabPanelDetail{PanelTalentDetail::PATH_TEMPLATE};
    engine::Ref<PanelTalentDetail> panelDetail;
    // The window forms cap the bubble by the UI camera, the lobby panel by the main camera.
    bool capByCanvasCamera = false;

    void showTalentDetail(const TalentSingle& talent, engine::Vector3 position, bool canPay);
    void refreshItems();
    void onTalentPaid();
    void onTouchDown();
    void updateChains();
    // A row's fill reports which of its talents it owns: each chain climbs to the last row owning
    // its column.
    void markOwned(Row* row, bool left, bool right) {
        if (right) lastItemOwnedRight = row;
        if (left) lastItemOwnedLeft = row;
    }
    // The rows, built at once (the tree's start does it when nobody did).
    void buildRows();
    bool built() const { return built_; }

    // Fills `area` with the tree's scroll view, rows' parent, chains and bubble parent (the tree's
    // template calls it); returns the view, which takes the tree's touch zone.
    engine::GameObject* layOutTree(engine::GameObject* area, bool withTracks);

    void lateUpdate() override;

protected:
    // A new row under `parent`; none when it cannot be made.
    virtual Row* newRow(engine::GameObject* parent) = 0;
    // The mode's rows in the database, the bottom one first.
    virtual const std::vector<TalentAsset>& talentAssets() const = 0;

private:
    float chainRestHeight() const;
    void placeChain(engine::Transform* chain, engine::Transform* bar, float worldY);
    bool built_ = false;
    float chainScale_ = 0;  // the list's scale when the chains were placed
};
