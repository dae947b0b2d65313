/*
 * Puts one gem into its gear through GemHelper and shows the gem's card above the slots it would
 * go into. setData comes first: it stores the gem, places the pivot near the given height and
 * fills the slots. From then on inlayGem decides between an empty slot, a replacement, a refusal
 * and replace mode, in which a tap on a filled slot picks the gem to give up. Both ways of placing
 * the gem end in finish, which closes the window and refreshes the panels. The isReplacing flag
 * links these steps: it blocks a second inlayGem and opens the slots to taps.
 */
#include "Game/Home/Windows/PopupInlayGem.h"

#include <algorithm>

#include "Game/Home/GemPanels.h"
#include "Helper/GameToast.h"
#include "Helper/GemHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/TouchDownOneTime.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Popup/PopupKit.h"
#include "engine/render/Palette.h"
#include "engine/ui/Layout.h"

engine::Ref<PopupInlayGem>& PopupInlayGem::instance() {
    static engine::Ref<PopupInlayGem> live;
    return live;
}

void PopupInlayGem::awake() { instance() = engine::Ref<PopupInlayGem>(this); }

void PopupInlayGem::onDestroy() {
    // Clears the reference only while it still points to this window, so that a newer window which
    // has already registered in awake keeps its place.
    if (instance().get() == this) instance() = {};
}

void PopupInlayGem::start() {
    if (ItemGemInlay* card = itemInlay.get())
        if (auto* rt = engine::RectTransform::cast(card->transform()->parent())) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rt);
}

// The lobby card's gear type is used when setData found a card, otherwise the gear named in the
// gem's own id, so reads and writes of the formation work without the lobby panel.
GearType PopupInlayGem::gear() const { return itemGear ? itemGear->gearType : gemData.gemId.gear; }

void PopupInlayGem::setData(const GemData& gem, float anchorPosY) {
    gemData = gem;
    if (ItemGemInlay* card = itemInlay.get()) card->setData(gem);
    if (engine::Transform* pivot = pivotPoint.get()) {
        const engine::Transform* canvas = PopupKit::canvasTransform();
        const float canvasY = canvas ? canvas->position().y : 0.f;
        const engine::Vector3 p = pivot->position();
        // The height is relative to the canvas: with the canvas at y 0 and anchorPosY 1.0, the
        // pivot goes to 1.4 in world units. The clamp below then works on the anchored position,
        // in layout units.
        pivot->setPosition({p.x, canvasY + anchorPosY + PIVOT_RISE, p.z});
        // Keep the card and the slots on screen whatever the height of the tapped gem.
        if (auto* rt = engine::RectTransform::cast(pivot)) {
            const engine::Vector2 a = rt->anchoredPosition();
            rt->setAnchoredPosition({a.x, std::clamp(a.y, -260.f, 380.f)});
        }
    }
    // Reset first, so that a card found for an earlier gem does not stay when the panel is absent;
    // gear() would otherwise answer for the wrong piece.
    itemGear = {};
    if (PanelLobbyGear* panel = PanelLobbyGear::instance().get()) itemGear = engine::Ref<ItemGear>(panel->itemGearOf(gem.gemId.gear));
    std::vector<GemData> slots;
    if (itemGear) {
        slots = itemGear->listGemData;
    } else {
        // Without a lobby card the slots come from the current formation, where a raw value of 0
        // marks an empty slot and becomes a default GemData.
        for (int32_t value : GemHelper::getInlaidGemInGearCurrentFormation(gem.gemId.gear))
            slots.push_back(value != 0 ? GemData::fromRawData(value) : GemData{});
    }
    // Each slot view is written, also those beyond the end of the list: with three entries and
    // five views, the last two get an empty GemData and keep nothing from an earlier gem.
    for (size_t i = 0; i < listItemInlaid.size(); ++i)
        if (ItemGemInlaid* slot = listItemInlaid[i].get()) slot->setData(i < slots.size() ? slots[i] : GemData{});
}

// Walks the slots in order and stops at the first one that settles the matter: the same effect or
// an empty place. Only when every slot holds another effect does the loop run out and replace mode
// begin.
void PopupInlayGem::inlayGem() {
    if (isReplacing) return;
    std::vector<int32_t> list = GemHelper::getInlaidGemInGearCurrentFormation(gear());
    for (size_t index = 0; index < static_cast<size_t>(GemHelper::SLOT_COUNT); ++index) {
        if (index < list.size() && list[index] != 0) {
            const GemId inlaid = rawDataToGemId(list[index]);
            if (inlaid.effect != gemData.gemId.effect) continue;
            // Only a strictly lower grade is replaced. An inlaid grade 2 gives way to a grade 3 of
            // the same effect, while an inlaid grade 3 refuses another grade 3.
            if (inlaid.grade < gemData.gemId.grade) {
                replaceGem(list[index]);
            } else {
                Close();
                GameToast::show(PopupKit::localizedOr("gem_effect_already_inlaid", "A gem of this effect, as good or better, is inlaid"),
                                REFUSED_TOAST_SECONDS);
            }
            return;
        }
        // The first empty slot takes the gem: filled slots after it are not compared.
        if (index < list.size()) list[index] = gemData.rawData;
        else list.push_back(gemData.rawData);
        GemHelper::removeGemFromCurrentInventory(gemData.rawData);
        GemHelper::setInlaidGemInGearCurrentFormation(gear(), list);
        finish("gem_inlaid", "Gem inlaid");
        return;
    }
    // The gem has not been moved yet. The window now waits for a tap on a slot, or for a tap
    // outside, which calls exitReplacing.
    isReplacing = true;
    if (engine::GameObject* bg = bgTouchOutside.get()) bg->setActive(true);
    if (engine::GameObject* hint = textReplace.get()) hint->setActive(true);
}

// The gem to give up is named by its raw value, not by its slot index, so slotValue must be the
// value of a filled slot.
void PopupInlayGem::replaceGem(int32_t slotValue) {
    GemHelper::replaceInlaidGemInGear(gear(), slotValue, gemData.rawData);
    finish("gem_replaced", "Gem replaced");
}

void PopupInlayGem::finish(std::string_view term, std::string_view fallback) {
    Close();
    GameToast::show(PopupKit::localizedOr(term, fallback), DONE_TOAST_SECONDS);
    GemPanels::refresh();
    CheckNotificationEvent::trigger();
}

void PopupInlayGem::onClickItemGemInlaid(ItemGemInlaid* item) {
    // Outside replace mode a tap on a slot does nothing, and an empty slot has no gem to exchange.
    if (!isReplacing || !item || item->isEmpty()) return;
    replaceGem(item->gemData().rawData);
    if (auto* rt = engine::RectTransform::cast(item->transform())) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rt);
}

void PopupInlayGem::exitReplacing() {
    isReplacing = false;
    if (engine::GameObject* bg = bgTouchOutside.get()) bg->setActive(false);
    if (engine::GameObject* hint = textReplace.get()) hint->setActive(false);
}

void PopupInlayGem::onPopupAction(PopupState state) {
    // The layouts of the pivot are rebuilt by the frame's layout pass; only the close needs a step.
    if (state == PopupState::PreClose) {
        // Clears isReplacing along with the two hints; if it stayed set, inlayGem would return at
        // once the next time this window is used.
        exitReplacing();
    }
}

// ---- template ----

namespace {

constexpr engine::Vector2 kPivot{900, 1160};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("PopupInlayGem", parent, {1080, 1920});
    UiBuild::stretch(root);
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupInlayGem>();
    root->addComponent<engine::Animator>()->setController(std::string(UiConstants::PATH_ANIMATOR_POPUP));
    UiBuild::applyPopupRecord(window, PopupInlayGem::TYPE_NAME);
    window->hideOnTouchOut = true;

    engine::GameObject* pivot = UiBuild::element("PivotPoint", root, kPivot, {0, 0});
    window->pivotPoint = pivot->transform();
    engine::GameObject* content = UiBuild::stretched("Content", pivot, 0);
    UiBuild::image(content, "UI/Panel");
    // The card is created by its template name two lines below, so the template has to be
    // registered before that.
    ItemGemInlay::registerTemplate();
    engine::GameObject* cardHolder = UiBuild::element("CardHolder", content, ItemGemInlay::SIZE, {0, kPivot.y / 2 - ItemGemInlay::SIZE.y / 2 - 30});
    if (engine::GameObject* card = engine::Resources::instantiate(std::string(ItemGemInlay::TEMPLATE), cardHolder))
        window->itemInlay = card->getComponent<ItemGemInlay>();
    engine::GameObject* slots = PopupKit::column(content, "LayoutSlots", {ItemGemInlaid::SIZE.x, 760}, {0, -170},
                                                 ItemGemInlaid::SIZE.x, 16, false);
    // The catcher of a tap outside, under the slots, shown in replace mode only.
    engine::GameObject* outside = UiBuild::stretched("BgTouchOutside", root, 0);
    // First among the root's children, so it is drawn beneath the pivot and the slots above it
    // still receive their own taps.
    outside->transform()->setSiblingIndex(0);
    UiBuild::image(outside, "UI/White", engine::Color{0, 0, 0, 0.01f});
    engine::Ref<PopupInlayGem> self(window);
    outside->addComponent<TouchDownOneTime>()->onTouchDown = [self] {
        if (self) self->onTouchBgOutside();
    };
    outside->setActive(false);
    window->bgTouchOutside = outside;
    engine::Text* hint = PopupKit::text("TextReplace", content, PopupKit::localizedOr("gem_tap_to_replace", "Tap a gem to replace it"),
                                        {800, 60}, {0, -kPivot.y / 2 + 40}, 40, engine::Palette::get("warning"), true);
    hint->gameObject()->setActive(false);
    window->textReplace = hint->gameObject();
    // The views are added in slot order, which setData relies on when it pairs them with the gem
    // list by index.
    for (int i = 0; i < GemHelper::SLOT_COUNT; ++i)
        window->listItemInlaid.emplace_back(ItemGemInlaid::build(slots, "ItemGemInlaid" + std::to_string(i), {0, 0}));
    return root;
}

}  // namespace

void PopupInlayGem::registerTemplate() {
    if (!firstCall<&PopupInlayGem::registerTemplate>()) return;
    PopupKit::registerWindow<PopupInlayGem>(build);
}
