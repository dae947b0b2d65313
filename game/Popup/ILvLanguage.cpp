/*
 * Runs the language window's rows: building their template, filling them and switching the
 * language on a tap. The rows share currentItem, which lets a tapped row clear the previous row's
 * marker without knowing the others. registerTemplate has to run before a row is created by its
 * template name.
 */
#include "Popup/ILvLanguage.h"

#include <string>

#include "Helper/LanguageHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiWidgets.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupSetting.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiActions.h"

// A reference and not a bare pointer, so onClick can test whether the previous row still exists.
engine::Ref<ILvLanguage> ILvLanguage::currentItem;

using UiWidgets::setShown;

void ILvLanguage::setData(const LanguageInfo& info) {
    languageInfo = info;
    if (engine::Image* image = flag.get()) image->setSprite(std::string_view(PopupSetting::flagSpriteOf(info.code)));
    PopupKit::setText(textLangName, info.localizedName);
    const bool current = LanguageHelper::isCurrentLanguage(info.code);
    setShown(markerActive, current);
    // The row of the language in use registers itself here, so the first tap elsewhere knows which
    // marker to clear.
    if (current) currentItem = this;
}

void ILvLanguage::onClick() {
    // Tapping the current language again does not set it a second time.
    if (currentItem.get() == this) return;
    if (ILvLanguage* previous = currentItem.get()) setShown(previous->markerActive, false);
    setShown(markerActive, true);
    LanguageHelper::setCurrentLanguage(languageInfo.code);
    currentItem = this;
}

namespace {

engine::GameObject* buildLanguageItem(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ILvLanguage", parent, {780, 110});
    UiBuild::image(root, "UI/PanelLight");
    auto* item = root->addComponent<ILvLanguage>();
    // The button sits on the same object as the row component, which is how clickLanguage gets
    // from the sender to its row.
    engine::bindClick(root->addComponent<engine::Button>(), {std::string(ILvLanguage::ACTION_CLICK), ""});
    engine::GameObject* marker = UiBuild::stretched("MarkerActive", root, -4);
    UiBuild::image(marker, "Popup/Language/Active")->setRaycastTarget(false);
    PopupKit::picture("Check", marker, "UI/Check", {60, 60}, {330, 0});
    item->markerActive = marker;
    item->flag = PopupKit::picture("Flag", root, "Icons/Flag/en", {105, 70}, {-310, 0});
    item->textLangName = PopupKit::text("TextLangName", root, "", {480, 90}, {-20, 0}, 44, UiBuild::textColor(), true);
    return root;
}

void clickLanguage(engine::GameObject* sender, const std::string&) {
    if (!sender) return;
    if (auto* item = sender->getComponentInParent<ILvLanguage>()) item->onClick();
}

}  // namespace

void ILvLanguage::registerTemplate() {
    // firstCall is keyed by this function, so just the first call registers the template and the
    // action.
    if (!firstCall<&ILvLanguage::registerTemplate>()) return;
    engine::Resources::registerTemplate(std::string(TEMPLATE), buildLanguageItem);
    engine::UiActions::registerAction(std::string(ACTION_CLICK), clickLanguage);
}
