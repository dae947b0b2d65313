/*
 * Builds the workshop window and registers its template. The builder makes a titled window and
 * hangs one ItemWorkshop tile per reward kind under its root. It passes a tile nothing but its
 * kind, and registration takes effect once however often it is called.
 */
#include "Popup/PopupWorkshop.h"

#include <string>
#include <vector>

#include "Helper/DiamondHelper.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Meta/ItemWorkshop.h"
#include "Popup/PopupKit.h"
#include "Popup/RewardIcon.h"
#include "engine/render/Palette.h"

// ---- Templates ----

namespace {

constexpr engine::Vector2 kWorkshopPanel{1040, 1500};

engine::GameObject* buildWorkshop(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    PopupKit::titledWindow<PopupWorkshop>(parent, kWorkshopPanel, PopupKit::localizedOr("workshop_title", "Workshop"), &root);
    const PackageRewardType lines[3] = {PackageRewardType::Gold, PackageRewardType::Blueprint, PackageRewardType::Gem};
    for (int i = 0; i < 3; ++i) {
        ItemWorkshop* tile = ItemWorkshop::build(root, lines[i]);
        // Tiles are 410 apart from the top down, so y is 380, -30 and -440. A fourth would land at
        // -850, past the panel's half height of 750.
        if (auto* rt = engine::RectTransform::cast(tile->transform())) rt->setAnchoredPosition({0, 380.f - 410.f * i});
    }
    return root;
}

}  // namespace

void PopupWorkshop::registerTemplate() {
    if (!firstCall<&PopupWorkshop::registerTemplate>()) return;
    PopupKit::registerWindow<PopupWorkshop>(buildWorkshop);
}
