/*
 * Fills the language window with one row per offered language as it wakes, and builds the window's
 * template. The template supplies the column that awake() adds the rows to; without it the window
 * stays empty.
 */
#include "Popup/PopupSelectLanguage.h"

#include "Helper/LanguageHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"

void PopupSelectLanguage::awake() {
    Popup::awake();
    engine::Transform* parent = layout.get();
    if (!parent) return;
    // Rows follow the order of the helper's list. Each row receives its language and handles its
    // own tap, so the window keeps no list of them.
    for (const LanguageInfo& info : LanguageHelper::listLanguage()) {
        engine::GameObject* go = engine::Resources::instantiate(prefabItem, parent->gameObject());
        if (auto* item = go ? go->getComponent<ILvLanguage>() : nullptr) item->setData(info);
    }
}

namespace {

constexpr engine::Vector2 kLanguagePanel{900, 1400};

engine::GameObject* buildLanguage(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupSelectLanguage>(parent, kLanguagePanel, "Language", &root);
    engine::GameObject* list = PopupKit::column(root, "Layout", {800, 1160}, {0, -40}, 780, 16, false);
    window->layout = list->transform();
    return root;
}

}  // namespace

void PopupSelectLanguage::registerTemplate() {
    if (!firstCall<&PopupSelectLanguage::registerTemplate>()) return;
    PopupKit::registerWindow<PopupSelectLanguage>(buildLanguage);
    // The row template is registered together with the window, because awake() instantiates rows
    // by that template's name.
    ILvLanguage::registerTemplate();
}
