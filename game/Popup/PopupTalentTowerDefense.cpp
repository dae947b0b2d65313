/*
 * Builds the rows of the talent tree and keeps them, the two chains and the detail bubble in step
 * with what is owned. start fills the list, then updateChains measures the laid-out rows to place
 * the chain ends and stretch their bars. A payment made in the bubble comes back through
 * onTalentPaid, which drops the bubble, refills the rows and places the chains again. The two
 * last-owned rows are shared state: cleared before the rows are filled, read once they are done.
 */
#include "Popup/PopupTalentTowerDefense.h"

#include <algorithm>

#include "Helper/PersistenceAsset.h"
#include "Helper/TalentHelperTd.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Popup/PopupKit.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

void PopupTalentTowerDefense::awake() {
    Popup::awake();
    instance_ = this;
}

// instance_ is cleared only while it still points here, so a window that has since taken the slot
// in awake keeps it.
void PopupTalentTowerDefense::onDestroy() {
    if (instance_.get() == this) instance_ = {};
    Popup::onDestroy();
}

void PopupTalentTowerDefense::start() {
    engine::Transform* parent = layout.get();
    if (!parent) return;
    ILvTalentTd::registerTemplate();
    lastItemOwnedLeft = {};
    lastItemOwnedRight = {};
    // The first row has no row before it, so it counts as following an owned one.
    bool prevOwned = true;
    // Starting at -1 gives the first row a tier line for a required level of 0 or more. Levels 1,
    // 1, 3 give line, no line, line.
    int32_t prevRequired = -1;
    for (const TalentAsset& asset : PersistenceAsset::instance().listTalentTd) {
        engine::GameObject* go = engine::Resources::instantiate(prefabItem, parent->gameObject());
        auto* row = go ? go->getComponent<ILvTalentTd>() : nullptr;
        if (!row) continue;
        row->transform()->setAsFirstSibling();  // the tree climbs: each next row above the last
        row->setData(asset, prevOwned);
        row->setGroupLine(prevRequired < asset.requireReached);
        prevRequired = asset.requireReached;
        // The left talent alone decides what the next row is told; the right one is a side branch
        // here.
        prevOwned = TalentHelperTd::isOwned(asset.talentLeft.id);
        listItem.emplace_back(row);
    }
    // The last one moved ends up first, so the order becomes left bar, right bar, left end, right
    // end, then the rows. Later siblings draw on top, which puts the bars behind the chain ends
    // and both behind the rows.
    for (const engine::Ref<engine::Transform>& behind : {chainRight, chainLeft, chainBarRight, chainBarLeft})
        if (engine::Transform* t = behind.get()) t->setAsFirstSibling();
    updateChains();
    // A vertical position of 0 is the bottom of the list, where the first row stands.
    if (auto* scroll = parent->gameObject()->getComponentInParent<engine::ScrollRect>()) scroll->setNormalizedPosition({0.5f, 0.f});
}

// Refills the existing rows in tree order instead of making new ones. Tier lines are left alone,
// since they depend on the required levels and not on ownership.
void PopupTalentTowerDefense::refreshItems() {
    lastItemOwnedLeft = {};
    lastItemOwnedRight = {};
    bool prevOwned = true;
    for (const engine::Ref<ILvTalentTd>& ref : listItem) {
        ILvTalentTd* row = ref.get();
        if (!row) continue;
        // A copy, so that setData does not get a reference into the very row it is filling.
        const TalentAsset asset = row->talentAsset;
        row->setData(asset, prevOwned);
        prevOwned = TalentHelperTd::isOwned(asset.talentLeft.id);
    }
    updateChains();
}

// Moves the chain end to a world height, keeping its x and z, then sizes the bar to reach it. The
// end must move first, because the bar's height is read from its new position.
void PopupTalentTowerDefense::placeChain(engine::Transform* chain, engine::Transform* barTransform, float worldY) {
    if (!chain) return;
    engine::Vector3 p = chain->position();
    p.y = worldY;
    chain->setPosition(p);
    auto* bar = engine::RectTransform::cast(barTransform);
    auto* list = engine::RectTransform::cast(layout.get());
    if (!bar || !list) return;
    const float bottom = list->rect().yMin();
    // The height is worked out in the list's own space, so the window's scale drops out. With the
    // bottom at -400 and the end at -150 the bar is 250 high; an end below the bottom gives 0, not
    // a negative height.
    const float end = list->inverseTransformPoint(chain->position()).y;
    bar->setSizeDelta({bar->sizeDelta().x, std::max(0.f, end - bottom)});
}

// The open animation scales the window; the chains' rest, a distance in world units, follows.
void PopupTalentTowerDefense::lateUpdate() {
    const engine::Transform* list = layout.get();
    // updateChains stores the scale it used, so this runs again only after the scale has changed,
    // not on each frame.
    if (list && !listItem.empty() && list->lossyScale().y != chainScale_) updateChains();
}

void PopupTalentTowerDefense::updateChains() {
    auto* list = engine::RectTransform::cast(layout.get());
    if (!list) return;
    // Rows just added or refilled have no final positions until the layout runs, and the heights
    // below are read from them.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(list);
    chainScale_ = list->lossyScale().y;
    float rest = list->position().y - CHAIN_REST_OFFSET;
    // listItem keeps tree order, so the first live row is the lowest one. At world height 12 it
    // gives a rest of 7. With no live row, the list's own position serves instead.
    for (const engine::Ref<ILvTalentTd>& ref : listItem)
        if (const ILvTalentTd* row = ref.get()) {
            rest = row->transform()->position().y - CHAIN_REST_OFFSET;
            break;
        }
    float left = rest;
    // The left chain ends at the height of the left talent's icon, the right one at that of its
    // row. A column without an owned row stays at rest.
    if (const ILvTalentTd* row = lastItemOwnedLeft.get())
        if (const ILvTalentSingle* icon = row->itemLeft.get()) left = icon->transform()->position().y;
    float right = rest;
    if (const ILvTalentTd* row = lastItemOwnedRight.get()) right = row->transform()->position().y;
    placeChain(chainLeft.get(), chainBarLeft.get(), left);
    placeChain(chainRight.get(), chainBarRight.get(), right);
}

// The bubble is made on the first tap and reused for later talents until onTouchDown destroys it.
void PopupTalentTowerDefense::showTalentDetail(const TalentSingle& talent, engine::Vector3 position, bool canPay) {
    if (!panelDetail) {
        engine::Transform* container = panelDetailContainer.get();
        if (!container) return;
        PanelTalentDetail::registerTemplate();
        engine::GameObject* go = engine::Resources::instantiate(prefabPanelDetail, container->gameObject());
        panelDetail = go ? go->getComponent<PanelTalentDetail>() : nullptr;
    }
    PanelTalentDetail* panel = panelDetail.get();
    if (!panel) return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        if (const engine::Camera* camera = canvas->canvasCamera.get())
            position.y = std::min(position.y, DETAIL_CAP * camera->orthographicSize());
    panel->transform()->setPosition(position);
    // The callback holds a Ref and tests it, rather than capturing this, because the payment is
    // reported later.
    engine::Ref<PopupTalentTowerDefense> self(this);
    panel->setTalent(GameModeKind::TowerDefense, talent, canPay, [self] {
        if (PopupTalentTowerDefense* tree = self.get()) tree->onTalentPaid();
    });
}

void PopupTalentTowerDefense::onTalentPaid() {
    onTouchDown();
    refreshItems();
}

// Dropping the reference as well makes the next showTalentDetail build a new bubble instead of
// filling the one being destroyed.
void PopupTalentTowerDefense::onTouchDown() {
    if (PanelTalentDetail* panel = panelDetail.get()) engine::destroy(panel->gameObject());
    panelDetail = {};
}

// ---- Template ----

namespace {

constexpr engine::Vector2 kPanel{1000, 1640};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupTalentTowerDefense>(
        parent, kPanel, PopupKit::localizedOr("talent_td_title", "Tower-defence talents"), &root);
    engine::GameObject* area = UiBuild::element("Tree", root, {kPanel.x - 60, kPanel.y - 220}, {0, -70});
    const engine::Vector2 size = engine::RectTransform::cast(area->transform())->sizeDelta();
    engine::GameObject* view = UiBuild::stretched("Viewport", area);
    // The last argument lets the image take touches, which the touch zone on the same object needs
    // to receive a press.
    UiBuild::image(view, "Home/Talent/TreeBack", engine::Color::white(), true);
    view->addComponent<engine::RectMask2D>();
    view->addComponent<TalentTdTouchZone>();
    engine::GameObject* content = UiBuild::element("Layout", view, {ILvTalentTd::WIDTH, size.y}, {0, 0}, {0.5f, 1.f});
    auto* contentRect = engine::RectTransform::cast(content->transform());
    // With its pivot at the top, the content grows downwards as the fitter adds height for more
    // rows.
    contentRect->setPivot({0.5f, 1.f});
    contentRect->setAnchoredPosition({0, 0});
    auto* group = content->addComponent<engine::VerticalLayoutGroup>();
    group->setSpacing(10);
    group->setPadding({0, 0, 40, 40});
    group->setChildAlignment(engine::TextAnchor::UpperCenter);
    group->setChildControlWidth(false);
    group->setChildControlHeight(false);
    group->setChildForceExpandWidth(false);
    group->setChildForceExpandHeight(false);
    content->addComponent<engine::ContentSizeFitter>()->setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    window->layout = content->transform();
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->setContent(contentRect);
    scroll->setViewport(engine::RectTransform::cast(view->transform()));
    scroll->setHorizontal(false);
    scroll->setVertical(true);
    scroll->setMovementType(engine::ScrollRect::MovementType::Clamped);

    // Index 0 is the left column and 1 the right in all four arrays, so one loop can fill the
    // window's matching fields.
    const float columns[2] = {-ILvTalentTd::COLUMN_X, ILvTalentTd::COLUMN_X};
    engine::Ref<engine::Transform>* ends[2] = {&window->chainLeft, &window->chainRight};
    engine::Ref<engine::Transform>* bars[2] = {&window->chainBarLeft, &window->chainBarRight};
    const char* names[2] = {"ChainLeft", "ChainRight"};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* bar = UiBuild::element(std::string(names[i]) + "Bar", content, {26, 0}, {columns[i], 0}, {0.5f, 0.f});
        // Anchor and pivot at the bottom make the height set by placeChain grow upwards from the
        // list's lower edge.
        engine::RectTransform::cast(bar->transform())->setPivot({0.5f, 0.f});
        // Without this the layout group would stack the chains among the rows.
        bar->addComponent<engine::LayoutElement>()->setIgnoreLayout(true);
        UiBuild::image(bar, "Home/Talent/Chain", engine::Color::white(), false)->setRaycastTarget(false);
        *bars[i] = bar->transform();
        engine::GameObject* end = UiBuild::element(names[i], content, {44, 44}, {columns[i], 0}, {0.5f, 0.f});
        engine::RectTransform::cast(end->transform())->setPivot({0.5f, 0.5f});
        end->addComponent<engine::LayoutElement>()->setIgnoreLayout(true);
        UiBuild::image(end, "Home/Talent/ChainEnd", engine::Color::white(), false)->setRaycastTarget(false);
        *ends[i] = end->transform();
    }
    // Added after the viewport, so the bubble draws over the tree and lies outside its mask.
    window->panelDetailContainer = UiBuild::stretched("PanelDetailContainer", area)->transform();
    return root;
}

}  // namespace

void PopupTalentTowerDefense::registerTemplate() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ILvTalentTd::registerTemplate();
    PanelTalentDetail::registerTemplate();
    PopupKit::registerWindow<PopupTalentTowerDefense>(build);
}
