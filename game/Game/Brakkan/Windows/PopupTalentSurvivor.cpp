/*
 * Fills the talents window with one item per talent track and links the items to a shared detail
 * panel. build lays out the window, the empty grid and the panel, and stores references to them on
 * the popup. start later adds the items to that grid and hides the panel. onClickItem then binds
 * the chosen item to the panel and shows it, while the panel's unlock button goes straight to
 * TalentBinder.
 */
#include "Game/Brakkan/Windows/PopupTalentSurvivor.h"

#include "Game/Brakkan/TalentHelperSvv.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

// Items are made here and not in build, because they depend on the list of tracks. Each one gets
// its frame, icon and labels first and its track data last.
void PopupTalentSurvivor::start() {
    engine::Transform* parent = layout.get();
    for (const UpgradeSingleTypeAsset& track : TalentHelperSvv::listTalentSvv()) {
        // Without a layout no items are made, but the panel below is still hidden.
        if (!parent) break;
        engine::GameObject* go = UiBuild::element("Item" + enumName(track.type), parent->gameObject(), {240, 260});
        UiBuild::image(go, "UI/PanelLight");
        auto* item = go->addComponent<ILvTalentSurvivor>();
        engine::GameObject* frame = UiBuild::stretched("FrameSelected", go, -6);
        UiBuild::image(frame, "UI/White", {1, 0.85f, 0.3f, 0.5f}, false)->setRaycastTarget(false);
        // The selection frame starts hidden, and its image takes no raycasts, so it can't catch
        // taps meant for the item's button.
        frame->setActive(false);
        item->frameSelected = frame;
        engine::GameObject* iconGo = UiBuild::element("Icon", go, {120, 120}, {0, 40});
        item->icon = UiBuild::image(iconGo, "UI/Button", engine::Color::white(), false);
        item->icon.get()->setRaycastTarget(false);
        UiBuild::LabelStyle style;
        style.size = 30;
        style.color = UiBuild::textColor();
        item->textName = UiBuild::label("TextName", go, "", {230, 50}, {0, -50}, style);
        item->textLevel = UiBuild::label("TextLevel", go, "", {230, 50}, {0, -100}, style);
        auto* b = go->addComponent<engine::Button>();
        // The click handler holds a Ref and checks it on each tap, so a tap after the item is gone
        // does nothing.
        engine::Ref<ILvTalentSurvivor> ref(item);
        b->onClick().add([ref] {
            if (ILvTalentSurvivor* i = ref.get()) i->onClick();
        });
        // The labels were created empty; this call hands the item its track type and icon.
        // TalentBinder later reads the name and sprite back from the item, not from the track.
        item->setData(track.type, track.icon);
        items.emplace_back(item);
    }
    // Nothing is chosen yet, so the panel would have no content to show.
    if (TalentBinder* binder = talentBinder.get()) binder->setVisible(false);
}

// The panel is bound before it is shown, so it appears with the chosen item's data and not the
// previous one's. The same order serves the first tap and a change of item.
void PopupTalentSurvivor::onClickItem(ILvTalentSurvivor* item) {
    TalentBinder* binder = talentBinder.get();
    if (!binder) return;
    binder->bindItem(item);
    binder->setVisible(true);
}

// ---- Template ----

namespace {
engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element(std::string(PopupTalentSurvivor::TYPE_NAME), parent, {1000, 1600});
    UiBuild::image(go, "UI/Panel");
    go->addComponent<engine::CanvasGroup>();
    auto* popup = go->addComponent<PopupTalentSurvivor>();
    UiBuild::LabelStyle title;
    title.size = 70;
    title.bold = true;
    title.color = UiBuild::titleColor();
    UiBuild::label("Title", go, "Talents", {800, 110}, {0, 720}, title);
    PopupKit::closeButton(go, {1000, 1600});  // the other windows close by a tap too, not only by the back key
    engine::GameObject* grid = UiBuild::element("Layout", go, {940, 560}, {0, 360});
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    // Three cells with two gaps take 760 of the grid's 940 width, and a fourth would need 1020.
    // Two rows take 540 of its 560 height.
    layout->setCellSize({240, 260});
    layout->setSpacing({20, 20});
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    popup->layout = grid->transform();

    engine::GameObject* panel = UiBuild::element("TalentBinder", go, {940, 640}, {-0, -380});
    auto* binder = panel->addComponent<TalentBinder>();
    // The visible content sits under a separate root object. setVisible switches that root, so the
    // object holding TalentBinder stays active while the panel is hidden.
    engine::GameObject* rootGo = UiBuild::stretched("Root", panel);
    UiBuild::image(rootGo, "UI/PanelLight");
    binder->root = rootGo;
    engine::GameObject* iconGo = UiBuild::element("Icon", rootGo, {140, 140}, {-360, 220});
    binder->icon = UiBuild::image(iconGo, "UI/Button", engine::Color::white(), false);
    UiBuild::LabelStyle name;
    name.size = 48;
    name.bold = true;
    name.color = UiBuild::textColor();
    binder->textName = UiBuild::label("TextName", rootGo, "", {600, 80}, {60, 220}, name);
    engine::GameObject* rows = UiBuild::element("LayoutContent", rootGo, {760, 300}, {0, 20});
    rows->addComponent<engine::VerticalLayoutGroup>();
    binder->layoutContent = rows->transform();
    auto* node = rootGo->addComponent<ItemNode>();
    ButtonText* unlock = UiBuild::textButton("ButtonUnlock", rootGo, "UI/ButtonGreen", "", {360, 120}, {0, -240});
    engine::Ref<TalentBinder> ref(binder);
    unlock->onClick().add([ref] {
        if (TalentBinder* b = ref.get()) b->onClickButtonUnlock();
    });
    // The price is written into the button's own label, which starts empty and is filled by
    // bindItem.
    binder->textPrice = unlock->gameObject()->getComponentInChildren<engine::Text>();
    node->itemPositive = unlock->gameObject();
    UiBuild::LabelStyle maxed;
    maxed.size = 48;
    maxed.bold = true;
    maxed.color = UiBuild::textDimColor();
    // The MAX label has the same size and position as the unlock button. The node is given one as
    // its positive and the other as its negative item, and bindItem picks between them by whether
    // the track is maxed.
    node->itemNegative = UiBuild::label("TextMaxed", rootGo, "MAX", {360, 120}, {0, -240}, maxed)->gameObject();
    binder->nodeBuyable = node;
    popup->talentBinder = binder;
    UiBuild::applyPopupRecord(popup, PopupTalentSurvivor::TYPE_NAME);
    return go;
}
}  // namespace

void PopupTalentSurvivor::registerTemplate() {
    if (!firstCall<&PopupTalentSurvivor::registerTemplate>()) return;
    engine::Resources::registerTemplate(ResourceLoader::getPathPopup<PopupTalentSurvivor>(), build);
}
