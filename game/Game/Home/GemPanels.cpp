/*
 * Builds the widget trees of the inventory and gear panels and redraws whichever of the two is
 * live. Each builder creates the root and its panel component, adds the children, stores the ones
 * the panel needs in its fields, and lets the panel draw itself as the last step. Buttons only
 * pass their clicks on to the panel's own methods. The inventory hangs its header from the top
 * edge and stretches its scroll view, so it follows a changed height; the gear panel is placed by
 * fixed offsets from its centre.
 */
#include "Game/Home/GemPanels.h"

#include <array>

#include "Helper/GameToast.h"
#include "Helper/GearHelper.h"
#include "Helper/GemHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace {
// A panel's header row (title or power figure, and its button) and the margin around its contents.
constexpr float kHeaderTop = 60;
// Twice kHeaderTop, so elements centred at kHeaderTop sit in the middle of the header row.
constexpr float kHeaderHeight = 120;
constexpr float kInset = 20;
// The order is the left to right order of the cards, and the number of entries centres their row.
constexpr std::array<GearType, 6> kGearOrder{GearType::Hood, GearType::Robe,  GearType::Boot,
                                             GearType::Staff, GearType::Ring, GearType::Necklace};
}  // namespace

// ---- builders ----

namespace GemPanels {

namespace {

// Hangs an element from its parent's top edge: it keeps its height and its offset from the top when
// the parent grows, so the panels fit any height the page gives them.
void hangFromTop(engine::GameObject* go, engine::Vector2 anchor, float fromTop) {
    // Only the vertical offset is replaced: x stays as the caller laid it out, so anchor.x must be
    // the anchor that x was measured from.
    auto* rt = engine::RectTransform::cast(go->transform());
    if (!rt) return;
    rt->setAnchors({anchor.x, 1.f}, {anchor.x, 1.f});
    rt->setAnchoredPosition({rt->anchoredPosition().x, -fromTop});
}

}  // namespace

PanelLobbyInventory* buildInventory(engine::GameObject* parent) {
    if (!parent) return nullptr;
    // Registered ahead of the first fill, which is the last step of this builder.
    ItemGemInventory::registerTemplate();
    engine::GameObject* root = UiBuild::element("PanelLobbyInventory", parent, INVENTORY_SIZE);
    UiBuild::image(root, "UI/PanelDark")->setRaycastTarget(false);
    auto* panel = root->addComponent<PanelLobbyInventory>();
    root->addComponent<NotificationNode>();
    engine::Text* title = PopupKit::text("TextTitle", root, PopupKit::localizedOr("gem_inventory_title", "Gems"), {400, 70},
                                         {-INVENTORY_SIZE.x / 2 + 230, 0}, 46, UiBuild::titleColor(), true);
    hangFromTop(title->gameObject(), {0.5f, 1.f}, kHeaderTop);
    // The click handler tests this reference on each click and does nothing when it is empty.
    engine::Ref<PanelLobbyInventory> self(panel);
    ButtonText* combine = UiBuild::textButton("ButtonQuickCombine", root, "UI/ButtonGreen",
                                              PopupKit::localizedOr("gem_quick_combine", "Combine"), {300, 100},
                                              {INVENTORY_SIZE.x / 2 - 170, 0}, 42);
    hangFromTop(combine->gameObject(), {0.5f, 1.f}, kHeaderTop);
    combine->onClick().add([self] {
        if (self) self->onClickButtonQuickCombine();
    });
    // The grid's view takes what the header leaves, however tall the panel is.
    engine::GameObject* viewport = UiBuild::stretched("Viewport", root);
    if (auto* rt = engine::RectTransform::cast(viewport->transform())) {
        // The size gives up 140 units of height and the centre moves down by 50, which leaves 120
        // free at the top and 20 at the bottom. At the panel's 560 the view is 420 high.
        rt->setSizeDelta({-2 * kInset, -(kHeaderHeight + kInset)});
        rt->setAnchoredPosition({0, -(kHeaderHeight - kInset) / 2});
    }
    viewport->addComponent<engine::RectMask2D>();
    const float gridWidth = INVENTORY_SIZE.x - 2 * kInset;
    // The height starts at 0 and comes from the fitter below. With the pivot on the top edge the
    // grid grows downwards, so its first row stays at the top of the view.
    engine::GameObject* content = UiBuild::element("LayoutInventory", viewport, {gridWidth, 0}, {0, 0}, {0.5f, 1});
    if (auto* rt = engine::RectTransform::cast(content->transform())) {
        rt->setPivot({0.5f, 1});
        rt->setAnchoredPosition({0, 0});
    }
    auto* grid = content->addComponent<engine::GridLayoutGroup>();
    grid->setCellSize({INVENTORY_CELL, INVENTORY_CELL});
    grid->setSpacing({INVENTORY_SPACING, INVENTORY_SPACING});
    grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Five cells of 170 with four gaps of 24 take 946 of the 1000 units of gridWidth. A larger
    // cell, gap or column count has to stay within that width.
    grid->setConstraintCount(INVENTORY_COLUMNS);
    grid->setChildAlignment(engine::TextAnchor::UpperCenter);
    grid->setPadding({0, 0, 16, 16});
    auto* fitter = content->addComponent<engine::ContentSizeFitter>();
    // The content takes the height of its rows, which gives the scroll view its range: two rows
    // need 396 with the padding and fit a view of 420, three need 590 and scroll.
    fitter->setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = viewport->addComponent<engine::ScrollRect>();
    scroll->setContent(engine::RectTransform::cast(content->transform()));
    scroll->setViewport(engine::RectTransform::cast(viewport->transform()));
    scroll->setHorizontal(false);
    panel->layoutInventory = content->transform();
    engine::Text* empty = PopupKit::text("TextEmpty", viewport,
                                         PopupKit::localizedOr("gem_inventory_empty", "No gems yet: gem chests in the shop and night rewards bring them"),
                                         {gridWidth - 80, 160}, {0, 0}, 44, UiBuild::textDimColor());
    hangFromTop(empty->gameObject(), {0.5f, 1.f}, 120);
    panel->textEmpty = empty->gameObject();
    // Comes after layoutInventory and textEmpty are set, so the first fill already finds both.
    panel->updateUiGemInventory();
    return panel;
}

PanelLobbyGear* buildGear(engine::GameObject* parent) {
    if (!parent) return nullptr;
    engine::GameObject* root = UiBuild::element("PanelLobbyGear", parent, GEAR_SIZE);
    UiBuild::image(root, "UI/PanelDark")->setRaycastTarget(false);
    auto* panel = root->addComponent<PanelLobbyGear>();
    // Measured from the panel's centre: 360 / 2 - 60 puts the header row at y 120.
    const float headerY = GEAR_SIZE.y / 2 - kHeaderTop;
    PopupKit::text("TextPowerLabel", root, PopupKit::localizedOr("gear_power_point", "Power"), {200, 70},
                   {-GEAR_SIZE.x / 2 + 130, headerY}, 42, UiBuild::textDimColor());
    panel->textPowerPoint = PopupKit::text("TextPowerPoint", root, "", {300, 70}, {-GEAR_SIZE.x / 2 + 390, headerY},
                                           50, UiBuild::titleColor(), true);
    engine::Ref<PanelLobbyGear> self(panel);
    ButtonText* quick = UiBuild::textButton("ButtonQuickUpgrade", root, "UI/ButtonGreen",
                                            PopupKit::localizedOr("gear_quick_upgrade", "Upgrade all"), {320, 100},
                                            {GEAR_SIZE.x / 2 - 190, headerY}, 42);
    quick->onClick().add([self] {
        if (self) self->onClickButtonQuickUpgrade();
    });
    // The six cards in one row under the header.
    const float pitch = GEAR_CARD.x + 12;
    // Centres the row on x 0: with a pitch of 170 the first card sits at -425 and the sixth at
    // 425, their outer edges at 504 of the 520 to each side.
    const float left = -pitch * (static_cast<float>(kGearOrder.size()) - 1) / 2;
    // The cards rest kInset above the bottom edge, at y -50, and reach up to 60, exactly where the
    // 120 units of the header end. A taller card would run into the header.
    const float cardY = -GEAR_SIZE.y / 2 + kInset + GEAR_CARD.y / 2;
    for (size_t i = 0; i < kGearOrder.size(); ++i) {
        ItemGear* card = ItemGear::build(root, kGearOrder[i], GEAR_CARD);
        if (auto* rt = engine::RectTransform::cast(card->transform()))
            rt->setAnchoredPosition({left + pitch * static_cast<float>(i), cardY});
        // Kept in kGearOrder's order, and complete before the first update below.
        panel->listItemGear.emplace_back(card);
    }
    panel->updateUiGear();
    return panel;
}

void refresh() {
    // The panels are looked up separately, so one that does not exist is skipped and the other
    // still redraws.
    if (PanelLobbyInventory* inventory = PanelLobbyInventory::instance().get()) inventory->updateUiGemInventory();
    if (PanelLobbyGear* gear = PanelLobbyGear::instance().get()) gear->updateUiGear();
}

}  // namespace GemPanels
