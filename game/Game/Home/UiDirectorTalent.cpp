/*
 * Builds the lobby's talent button and turns a tap into the right tree. onClick reads the current
 * page from MainUIPanel, modeOfPage maps it to a mode, and openTalentTree shows that mode's popup
 * and logs the click.
 */
#include "Game/Home/UiDirectorTalent.h"

#include "Game/Home/MainUIPanel.h"
#include "Helper/AnalyticHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Button.h"

void UiDirectorTalent::awake() {
    for (const engine::Ref<engine::GameObject>& mark : {buttonVc, buttonSvv, buttonTd})
        if (engine::GameObject* go = mark.get()) go->setActive(false);
}

GameModeKind UiDirectorTalent::modeOfPage(int32_t page) {
    if (page == MainUIPanel::PAGE_WORLD_INDEX || page == MainUIPanel::PAGE_CHALLENGE_INDEX) return GameModeKind::VessimCitadel;
    return GameModeKind::None;
}

// Also returns false when there is no global canvas. Logging comes last, so only a call that
// reached a popup is counted.
bool UiDirectorTalent::openTalentTree(GameModeKind mode) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return false;
    AnalyticFeature feature = AnalyticFeature::TalentVessimCitadel;
    switch (mode) {
        case GameModeKind::Survivor:
            canvas->showPopupTalentSurvivor();
            feature = AnalyticFeature::TalentBrakkan;
            break;
        case GameModeKind::VessimCitadel:
            canvas->showPopupTalentVessim();
            feature = AnalyticFeature::TalentVessimCitadel;
            break;
        case GameModeKind::TowerDefense:
            canvas->showPopupTalentTowerDefense();
            feature = AnalyticFeature::TalentTowerDefense;
            break;
        // Pages without a tree arrive here as None and leave before anything is logged.
        default: return false;
    }
    AnalyticHelper::logEventClickButton(enumName(feature));
    return true;
}

void UiDirectorTalent::onClick() {
    const MainUIPanel* panel = MainUIPanel::instance();
    if (!panel) return;
    // The result is dropped: a tap on a page without a tree simply has no effect.
    openTalentTree(modeOfPage(panel->currentPage()));
}

UiDirectorTalent* UiDirectorTalent::build(engine::GameObject* parent) {
    // At the play page's top right, beside the hero: the stage boxes slide sideways below it and
    // the feature column runs down the left edge, so neither passes under it.
    engine::GameObject* root = UiBuild::element("UiDirectorTalent", parent, {150, 150}, {-95, -330}, {1.f, 1.f});
    // Inactive while it is put together, so that awake runs at the activation below, when the
    // three mark fields are filled. Run any earlier, it would find them empty and leave the marks
    // visible.
    root->setActive(false);
    UiBuild::image(root, "Home/Talent/Button");
    PopupKit::staticText("Text", root, "Talents", {150, 44}, {0, -58}, 28, UiBuild::titleColor(), true);
    PopupKit::picture("Icon", root, "Icons/Talent/Star", {84, 84}, {0, 14});
    auto* director = root->addComponent<UiDirectorTalent>();
    const char* marks[3] = {"ButtonVc", "ButtonSvv", "ButtonTd"};
    engine::Ref<engine::GameObject>* fields[3] = {&director->buttonVc, &director->buttonSvv, &director->buttonTd};
    for (int i = 0; i < 3; ++i) *fields[i] = UiBuild::element(marks[i], root, {150, 150});
    // The handler goes through a Ref, so a click after the director is gone does nothing.
    engine::Ref<UiDirectorTalent> ref(director);
    root->addComponent<engine::Button>()->onClick().add([ref] {
        if (UiDirectorTalent* d = ref.get()) d->onClick();
    });
    root->setActive(true);
    return director;
}
