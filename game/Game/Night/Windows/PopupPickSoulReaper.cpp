/*
 * Fills the row of entries from the reaper records, keeps one of them selected and starts the
 * reaper night by one of two routes. A tap on an entry reaches onClickItemSoulReaper, which
 * redraws the details and stores the choice; the two play buttons call the window directly. The
 * soul-stone route and the ad route both end in startReaperNight, where started_ lets the start
 * happen once per window. build creates the nodes and hands their references to the window, and
 * registerTemplate ties build and the three button actions to the window type.
 */
#include "Game/Night/Windows/PopupPickSoulReaper.h"

#include <string>

#include "Game/Night/VessimCitadelController.h"
#include "Helper/AdHelper.h"
#include "Helper/BossHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/SoulStoneHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/NightPreviewTemplates.h"
#include "Popup/PopupKit.h"
#include "engine/core/Resources.h"
#include "engine/ui/LayoutGroup.h"

// ---- the window ------------------------------------------------------------------------------

void PopupPickSoulReaper::onDestroy() {
    // Another window of this type may have woken before this one is destroyed. awake has then put
    // the newer one in instance_, and clearing it without the check would lose it.
    if (instance_ == this) instance_ = nullptr;
}

void PopupPickSoulReaper::start() {
    const auto& reapers = PersistenceAsset::instance().listSoulReaper;
    ILvPickReaper* current = nullptr;
    // Records and entries are paired by index up to the shorter list: with five records and three
    // entries, the last two records are not shown.
    for (size_t i = 0; i < reapers.size() && i < listItemPick.size(); ++i) {
        ILvPickReaper* item = listItemPick[i].get();
        if (!item) continue;
        item->gameObject()->setActive(true);
        item->setData(reapers[i]);
        if (reapers[i].id == BossHelper::currentBossId()) current = item;
    }
    // Entries beyond the records stay out of sight.
    for (size_t i = reapers.size(); i < listItemPick.size(); ++i)
        if (ILvPickReaper* item = listItemPick[i].get()) item->gameObject()->setActive(false);
    // Preselecting takes the same path as a tap, so texts, price and preview are filled in one
    // place. If the stored id matches no shown entry, nothing is selected and both play buttons do
    // nothing until an entry is tapped.
    if (current) onClickItemSoulReaper(current);
}

void PopupPickSoulReaper::onClickItemSoulReaper(ILvPickReaper* item) {
    // A tap on the entry already selected ends here, so its preview is not destroyed and built
    // again.
    if (!item || item == itemSelected.get()) return;
    // The old entry must lose its mark before itemSelected is overwritten below, as that reference
    // is the only way to reach it.
    if (ILvPickReaper* previous = itemSelected.get()) previous->setSelected(false);
    item->setSelected(true);
    itemSelected = engine::Ref<ILvPickReaper>(item);
    const SoulReaperAsset& asset = item->reaperAsset;
    PopupKit::setText(textReaperName, LocalizationHelper::getLocalizedText(asset.displayName));
    // The first placeholder takes the description and the second the talent; a translation of the
    // term has to keep this numbering.
    PopupKit::setText(textReaperDescription,
                      PopupKit::localizedOr("reaper_pick_description", "{[VALUE]}\n\n{[VALUE2]}",
                                            {LocalizationHelper::getLocalizedText(asset.description),
                                             LocalizationHelper::getLocalizedText(asset.roleplayTalent)}));
    PopupKit::setText(textPrice, std::to_string(asset.roleplayCost));
    // At most one preview exists at a time. The reference is cleared at once, so a monster without
    // a preview path leaves the container empty and previewModel null.
    if (engine::GameObject* old = previewModel.get()) engine::destroy(old);
    previewModel = nullptr;
    if (engine::Transform* container = modelContainer.get())
        if (const auto path = NightPreviewTemplates::getMonsterPreviewNight(asset.id))
            previewModel = engine::Resources::instantiate(*path, container->gameObject());
    // PopupReadyReaper::buildLineUp reads this id to decide which monster the user plays, so it
    // must match the entry on show.
    BossHelper::setCurrentBossId(asset.id);
}

void PopupPickSoulReaper::onClickButtonPlaySoulStone() {
    const ILvPickReaper* item = itemSelected.get();
    // started_ is tested before the price is taken, so a tap after the start costs no stones.
    if (!item || started_) return;
    if (SoulStoneHelper::tryToConsume(item->reaperAsset.roleplayCost)) startReaperNight();
}

void PopupPickSoulReaper::onClickButtonPlayAd() {
    if (!itemSelected || started_) return;
    // The ad answers later, when this window may be gone. The callback therefore holds a Ref and
    // checks it, where a plain this could dangle.
    const engine::Ref<PopupPickSoulReaper> self(this);
    AdHelper::showRewardedVideoValidated(
        AD_ITEM_ID,
        [self] {
            // The stones may have started the night while the ad was pending; the started_ test in
            // startReaperNight then turns this second start into nothing.
            if (PopupPickSoulReaper* pick = self.get()) pick->startReaperNight();
        },
        nullptr);
}

void PopupPickSoulReaper::startReaperNight() {
    if (started_) return;
    started_ = true;
    // Mode and map are written before the ready window opens, so whatever it reads from RunEntry
    // already belongs to the reaper night.
    RunEntry::nightPlayMode = PlayMode::Reaper;
    RunEntry::nightMapId = REAPER_MAP_ID;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupReadyReaper();
    Close();
}

// ---- Template ----

namespace {

constexpr engine::Vector2 SIZE{980, 1500};
// Three tiles of 220 with two gaps of 40 take 740 of the list's 860 units; a fourth would need
// 1000 and not fit.
constexpr int32_t ENTRIES = 3;

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupPickSoulReaper>(
        parent, SIZE, PopupKit::localizedOr("reaper_pick_title", "Play as a reaper"), &root);
    engine::GameObject* model = UiBuild::element("ModelContainer", root, {360, 360}, {0, 450});
    window->modelContainer = model->transform();
    window->textReaperName = PopupKit::text("TextReaperName", root, "", {860, 80}, {0, 220}, 56, UiBuild::titleColor(), true);
    window->textReaperDescription =
        PopupKit::text("TextReaperDescription", root, "", {860, 260}, {0, 40}, 36, UiBuild::textColor());

    engine::GameObject* list = UiBuild::element("ListItemPick", root, {860, 230}, {0, -190});
    auto* layout = list->addComponent<engine::HorizontalLayoutGroup>();
    layout->setSpacing(40);
    layout->setChildAlignment(engine::TextAnchor::MiddleCenter);
    // With size control and forced expansion off, the layout places the tiles but leaves each at
    // its own 220 by 220.
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    for (int32_t i = 0; i < ENTRIES; ++i) {
        ButtonText* button = PopupKit::button("ItemPick" + std::to_string(i), list, "UI/Tile", "", {220, 220}, {0, 0},
                                              PopupPickSoulReaper::ACTION_ITEM);
        engine::GameObject* go = button->gameObject();
        auto* item = go->addComponent<ILvPickReaper>();
        item->icon = PopupKit::picture("Icon", go, "Icons/Reaper/1", {170, 170}, {0, 0});
        engine::GameObject* frame = UiBuild::element("FrameSelected", go, {240, 240});
        // The frame reaches 10 units past the tile on each side. As it is no raycast target, it
        // does not catch the taps meant for the button.
        UiBuild::image(frame, "UI/Frame")->setRaycastTarget(false);
        frame->setActive(false);
        item->frameSelected = frame;
        // The order here is the order on screen, and start hands out the records by the same
        // index.
        window->listItemPick.emplace_back(item);
    }

    // At x -220 and 220 with a width of 400, the two play buttons leave a gap of 40 between them.
    ButtonText* stone = PopupKit::button("ButtonPlaySoulStone", root, "UI/ButtonGreen", "", {400, 140}, {-220, -560},
                                         PopupPickSoulReaper::ACTION_PLAY_SOUL_STONE);
    PopupKit::picture("IconSoulStone", stone->gameObject(), "Currency/SoulStone", {80, 80}, {-110, 0});
    window->textPrice = PopupKit::text("TextPrice", stone->gameObject(), "", {220, 110}, {50, 0}, 52, UiBuild::textColor(), true);
    ButtonText* ad = PopupKit::button("ButtonPlayAd", root, "UI/ButtonOrange", PopupKit::localizedOr("reaper_pick_ad", "Free"),
                                      {400, 140}, {220, -560}, PopupPickSoulReaper::ACTION_PLAY_AD);
    PopupKit::picture("IconAd", ad->gameObject(), "UI/Ad", {70, 70}, {-140, 0});
    return root;
}

}  // namespace

void PopupPickSoulReaper::registerTemplate() {
    if (!firstCall<&PopupPickSoulReaper::registerTemplate>()) return;
    PopupKit::registerWindow<PopupPickSoulReaper>(build);
    // build puts the entry component on the button's own object, so the lookup from the sender
    // leads to the entry that was tapped.
    engine::UiActions::registerAction(std::string(ACTION_ITEM), [](engine::GameObject* sender, const std::string&) {
        if (!sender) return;
        if (auto* item = sender->getComponentInParent<ILvPickReaper>()) item->onClick();
    });
    PopupKit::registerClick<PopupPickSoulReaper, &PopupPickSoulReaper::onClickButtonPlaySoulStone>(ACTION_PLAY_SOUL_STONE);
    PopupKit::registerClick<PopupPickSoulReaper, &PopupPickSoulReaper::onClickButtonPlayAd>(ACTION_PLAY_AD);
}
