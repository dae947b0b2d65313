/*
 * Builds a talent tree from the bottom up and keeps its two chain bars level with the talents
 * owned. layOutTree makes the scroll view and chain objects, buildRows then creates the rows, and
 * refreshItems fills those same rows again after a payment. A row reports its owned talents
 * through markOwned while it is filled, so both passes clear the two lastItemOwned fields first
 * and end in updateChains, which reads them. A tapped talent goes to showTalentDetail, whose panel
 * calls back onTalentPaid to close the bubble and refill the rows.
 */
#include "Game/Home/TalentTree.h"

#include <algorithm>

#include "Game/Home/ILvTalentTd.h"
#include "Game/Home/ILvTalentVessim.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiBuild.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

template <class Base, class Row>
void TalentTree<Base, Row>::buildRows() {
    built_ = true;
    engine::Transform* parent = layout.get();
    if (!parent) return;
    lastItemOwnedLeft = {};
    lastItemOwnedRight = {};
    // No row lies below the first one, so it is filled as if the row before it were owned.
    bool prevOwned = true;
    // Starting at -1 gives the first row a line for any required value from 0 up. After that only
    // a rise draws one: values 0, 0, 3, 3 put lines on the first and third rows.
    int32_t prevRequired = -1;
    for (const TalentAsset& asset : talentAssets()) {
        Row* row = newRow(parent->gameObject());
        if (!row) continue;
        row->transform()->setAsFirstSibling();  // the tree climbs: each next row above the last
        row->setData(asset, prevOwned);
        row->setGroupLine(prevRequired < asset.requireReached);
        prevRequired = asset.requireReached;
        // Only the left talent decides what the next row is told about this one.
        prevOwned = PanelTalentDetail::isOwnedIn(Row::MODE, asset.talentLeft.id);
        listItem.emplace_back(row);
    }
    // The chain bars stay behind the rows.
    for (const engine::Ref<engine::Transform>& behind :
         {chainRight, chainLeft, chainBarRight, chainBarLeft, chainTrackRight, chainTrackLeft})
        if (engine::Transform* t = behind.get()) t->setAsFirstSibling();
    // This also rebuilds the layout, so the list has its height before the scroll position is set
    // below.
    updateChains();
    // A vertical position of 0 shows the bottom of the list, where the first row is.
    if (auto* scroll = parent->gameObject()->getComponentInParent<engine::ScrollRect>()) scroll->setNormalizedPosition({0.5f, 0.f});
}

// Walks the rows in the order buildRows added them, bottom first. The order matters: markOwned
// keeps the latest report, so the highest owning row wins in each column.
template <class Base, class Row>
void TalentTree<Base, Row>::refreshItems() {
    lastItemOwnedLeft = {};
    lastItemOwnedRight = {};
    bool prevOwned = true;
    for (const engine::Ref<Row>& ref : listItem) {
        Row* row = ref.get();
        if (!row) continue;
        // Taken by value, so the argument stays intact even if setData writes to the row's own
        // talentAsset.
        const TalentAsset asset = row->talentAsset;
        row->setData(asset, prevOwned);
        prevOwned = PanelTalentDetail::isOwnedIn(Row::MODE, asset.talentLeft.id);
    }
    updateChains();
}

// Measures from the first row still alive, or from the list itself when there is none. A first row
// at world height 12 gives a rest of 7.
template <class Base, class Row>
float TalentTree<Base, Row>::chainRestHeight() const {
    for (const engine::Ref<Row>& ref : listItem)
        if (const Row* row = ref.get()) return row->transform()->position().y - CHAIN_REST_OFFSET;
    const engine::Transform* t = layout.get();
    return (t ? t->position().y : 0.f) - CHAIN_REST_OFFSET;
}

// Moves the chain's end to a world height, keeping its x and z, then sizes the bar to reach it.
// The end must move first, because the bar's height is read back from its new position.
template <class Base, class Row>
void TalentTree<Base, Row>::placeChain(engine::Transform* chain, engine::Transform* barTransform, float worldY) {
    if (!chain) return;
    engine::Vector3 p = chain->position();
    p.y = worldY;
    chain->setPosition(p);
    // The lit bar climbs from the bottom of the list up to the chain's end.
    auto* bar = engine::RectTransform::cast(barTransform);
    auto* list = engine::RectTransform::cast(layout.get());
    if (!bar || !list) return;
    // Both heights are in the list's local space, the space the bar's size is in, so the list's
    // scale does not distort the length.
    const float bottom = list->rect().yMin();
    const float end = list->inverseTransformPoint(chain->position()).y;
    // With the bottom at -600 and the end at -150 the bar is 450 high. An end resting below the
    // bottom, say at -640, gives 0 rather than a negative height.
    bar->setSizeDelta({bar->sizeDelta().x, std::max(0.f, end - bottom)});
}

// The window's open animation scales the tree; the chains' rest, a distance in world units, is
// placed again once the scale has changed.
template <class Base, class Row>
void TalentTree<Base, Row>::lateUpdate() {
    const engine::Transform* list = layout.get();
    // Compared with the scale stored by updateChains, so a tree whose scale stands still costs no
    // layout rebuild here.
    if (built_ && list && list->lossyScale().y != chainScale_) updateChains();
}

// Gives each column the height of its last owned talent, or the rest height when the column has
// none, and places both chains.
template <class Base, class Row>
void TalentTree<Base, Row>::updateChains() {
    auto* list = engine::RectTransform::cast(layout.get());
    if (!list) return;
    // Row positions are read just below, and newly added rows have no laid-out position until the
    // layout has run.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(list);
    chainScale_ = list->lossyScale().y;
    const float rest = chainRestHeight();
    float left = rest;
    if (const Row* row = lastItemOwnedLeft.get())
        if (const ILvTalentSingle* icon = row->itemLeft.get()) left = icon->transform()->position().y;
    float right = rest;
    if (const Row* row = lastItemOwnedRight.get()) right = row->transform()->position().y;
    placeChain(chainLeft.get(), chainBarLeft.get(), left);
    placeChain(chainRight.get(), chainBarRight.get(), right);
}

// Shows the bubble for one talent, creating the panel on first use and reusing it while it stays
// open. Without a container or a panel nothing is shown.
template <class Base, class Row>
void TalentTree<Base, Row>::showTalentDetail(const TalentSingle& talent, engine::Vector3 position, bool canPay) {
    if (!panelDetail) {
        engine::Transform* container = panelDetailContainer.get();
        if (!container) return;
        // The template has to be registered before the instantiate call can find it by its path.
        PanelTalentDetail::registerTemplate();
        engine::GameObject* go = engine::Resources::instantiate(prefabPanelDetail, container->gameObject());
        panelDetail = go ? go->getComponent<PanelTalentDetail>() : nullptr;
    }
    PanelTalentDetail* panel = panelDetail.get();
    if (!panel) return;
    const engine::Camera* camera = nullptr;
    if (capByCanvasCamera) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) camera = canvas->canvasCamera.get();
    } else {
        camera = engine::Camera::main();
    }
    // With an orthographic size of 10 the cap is 6.5: a bubble asked for at 8 comes down to 6.5,
    // one at 3 stays. Without a camera the height is left as given.
    if (camera) position.y = std::min(position.y, DETAIL_CAP * camera->orthographicSize());
    panel->transform()->setPosition(position);
    // The panel holds on to the callback, so it captures a Ref and does nothing once the tree is
    // gone.
    engine::Ref<TalentTree> self(this);
    panel->setTalent(Row::MODE, talent, canPay, [self] {
        if (TalentTree* tree = self.get()) tree->onTalentPaid();
    });
}

// The bubble closes first, as it still shows the talent as it was before the payment.
template <class Base, class Row>
void TalentTree<Base, Row>::onTalentPaid() {
    onTouchDown();
    refreshItems();
}

template <class Base, class Row>
void TalentTree<Base, Row>::onTouchDown() {
    if (PanelTalentDetail* panel = panelDetail.get()) engine::destroy(panel->gameObject());
    // Cleared so that the next showTalentDetail makes a new panel instead of reusing the one being
    // destroyed.
    panelDetail = {};
}

// The area needs a RectTransform with a fixed size: its sizeDelta is taken as the height of the
// scroll column, which holds only while its anchors do not stretch.
template <class Base, class Row>
engine::GameObject* TalentTree<Base, Row>::layOutTree(engine::GameObject* area, bool withTracks) {
    const engine::Vector2 size = engine::RectTransform::cast(area->transform())->sizeDelta();
    engine::GameObject* view = UiBuild::stretched("Viewport", area);
    UiBuild::image(view, "Home/Talent/TreeBack", engine::Color::white(), true);
    view->addComponent<engine::RectMask2D>();
    engine::GameObject* content = UiBuild::scrollColumn("Layout", view, {Row::WIDTH, size.y}, 10, {0, 0, 40, 40});
    layout = content->transform();
    UiBuild::verticalScroll(view, content);

    // Each chain: a track the length of the list (where the tree draws one), the lit bar rising
    // from its bottom, and the chain's end, whose height the tree sets.
    const float columns[2] = {-Row::COLUMN_X, Row::COLUMN_X};
    engine::Ref<engine::Transform>* ends[2] = {&chainLeft, &chainRight};
    engine::Ref<engine::Transform>* bars[2] = {&chainBarLeft, &chainBarRight};
    engine::Ref<engine::Transform>* tracks[2] = {&chainTrackLeft, &chainTrackRight};
    const char* names[2] = {"ChainLeft", "ChainRight"};
    for (int i = 0; i < 2; ++i) {
        if (withTracks) {
            engine::GameObject* track = UiBuild::element(std::string(names[i]) + "Track", content, {26, 0});
            auto* trackRect = engine::RectTransform::cast(track->transform());
            // Anchored to the list's bottom and top with no extra height, the track follows the
            // list's length as rows are added.
            trackRect->setAnchors({0.5f, 0.f}, {0.5f, 1.f});
            trackRect->setPivot({0.5f, 0.f});
            trackRect->setSizeDelta({26, 0});
            trackRect->setAnchoredPosition({columns[i], 0});
            // Keeps the track out of the column's layout, which would otherwise stack it like a
            // row. The bar and the end need the same.
            track->addComponent<engine::LayoutElement>()->setIgnoreLayout(true);
            UiBuild::image(track, "Home/Talent/ChainTrack", engine::Color::white(), false)->setRaycastTarget(false);
            *tracks[i] = track->transform();
        }
        engine::GameObject* bar = UiBuild::element(std::string(names[i]) + "Bar", content, {26, 0}, {columns[i], 0}, {0.5f, 0.f});
        // With its pivot at the bottom the bar grows upwards only, which placeChain relies on when
        // it sets just the height.
        engine::RectTransform::cast(bar->transform())->setPivot({0.5f, 0.f});
        bar->addComponent<engine::LayoutElement>()->setIgnoreLayout(true);
        UiBuild::image(bar, "Home/Talent/Chain", engine::Color::white(), false)->setRaycastTarget(false);
        *bars[i] = bar->transform();
        engine::GameObject* end = UiBuild::element(names[i], content, {44, 44}, {columns[i], 0}, {0.5f, 0.f});
        engine::RectTransform::cast(end->transform())->setPivot({0.5f, 0.5f});  // the end's centre is the chain's height
        end->addComponent<engine::LayoutElement>()->setIgnoreLayout(true);
        UiBuild::image(end, "Home/Talent/ChainEnd", engine::Color::white(), false)->setRaycastTarget(false);
        *ends[i] = end->transform();
    }
    panelDetailContainer = UiBuild::stretched("PanelDetailContainer", area)->transform();
    return view;
}

// The two trees there are.
template class TalentTree<engine::Behaviour, ILvTalentVessim>;
// The method bodies are in this file, so a tree with another base or row type has to be
// instantiated here too, or it will not link.
template class TalentTree<Popup, ILvTalentTd>;
