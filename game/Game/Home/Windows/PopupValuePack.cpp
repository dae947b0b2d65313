/*
 * Builds the value-pack window with its title, a two-by-two grid of tiles and a close button. The
 * window class holds no purchase logic: each tile is made by ILvPopupValuePack::build from its
 * package type, and the close button is bound to an action string. registerTemplates enters
 * buildWindow under the popup folder joined with the type name.
 */
#include "Game/Home/Windows/PopupValuePack.h"

#include "Popup/ILvPopupValuePack.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiActions.h"

// ---- templates -----------------------------------------------------------------------------------

namespace {

// The order decides the place in the grid, so moving an entry moves its tile.
constexpr PackageType kTiles[] = {PackageType::ValuePack1, PackageType::ValuePack2, PackageType::ValuePack3,
                                  PackageType::ValuePack4};

engine::GameObject* buildWindow(engine::GameObject* parent) {
    const std::string id(PopupValuePack::TYPE_NAME);
    engine::GameObject* root = UiBuild::element(id, parent, {940, 1240});
    UiBuild::image(root, "UI/Panel");
    root->addComponent<engine::CanvasGroup>();
    auto* window = root->addComponent<PopupValuePack>();
    root->addComponent<engine::Animator>()->setController(std::string(UiConstants::PATH_ANIMATOR_POPUP));
    const UiBuild::PopupRecord record = UiBuild::applyPopupRecord(window, id);
    UiBuild::LabelStyle title;
    title.size = 68;
    title.bold = true;
    title.color = UiBuild::titleColor();
    UiBuild::label("Title", root, record.title.value_or("Daily value packs"), {860, 110}, {0, 540}, title);
    for (size_t i = 0; i < std::size(kTiles); ++i) {
        // Even indexes take x = -215 and the first two tiles take the row at y = 220. Index 2
        // therefore lands at (-215, -250), below index 0. A fifth entry would overlap index 2.
        const float x = i % 2 == 0 ? -215.f : 215.f;
        const float y = i < 2 ? 220.f : -250.f;
        ILvPopupValuePack::build(root, kTiles[i], {x, y});
    }
    engine::GameObject* close = UiBuild::element("ButtonClose", root, {96, 96}, {-30, -30}, {1, 1});
    auto* closeButton = close->addComponent<engine::Button>();
    UiBuild::image(close, "UI/Close");
    engine::bindClick(closeButton, {std::string(UiConstants::ACTION_POPUP_CLOSE), ""});
    return root;
}

}  // namespace

void PopupValuePack::registerTemplates() {
    engine::Resources::registerTemplate(ResourceLoader::join(ResourceLoader::FOLDER_POPUP, TYPE_NAME), buildWindow);
}
