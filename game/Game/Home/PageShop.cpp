#include "Game/Home/PageShop.h"

#include "Game/Home/HomePages.h"
#include "Game/Home/LobbyBuild.h"
#include "Game/Home/ShopTemplates.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/UI/UiBuild.h"

namespace HomeLobby {
namespace {

// ---- the other pages ------------------------------------------------------------------------

}  // namespace

MenuPageView* buildShopPage(engine::GameObject* page) {
    auto* shop = page->addComponent<PageShop>();
    page->addComponent<NotificationNode>();
    pageTitle(page, "Shop");
    engine::GameObject* grid = UiBuild::element("Grid", page, {960, 1000}, {0, -40});
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize(ShopTemplates::TILE_SIZE);
    layout->setSpacing({24, 24});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(3);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    engine::Resources::instantiate(std::string(ShopTemplates::PATH_VALUE_PACK), grid);
    ShopTemplates::placeGemSupplyBox(grid, GemSupplyType::Common);
    ShopTemplates::placeGemSupplyBox(grid, GemSupplyType::Sparkling);
    for (PackageType type : {PackageType::Gold1, PackageType::Gold2, PackageType::Gold3})
        ShopTemplates::placePackageTile(ShopTemplates::PATH_PACKAGE, grid, type);
    return shop;
}

// The survivor-style card: the roster's cells (a tap opens the hero's card), the talent window and
// the difficulty list that starts a run.

}  // namespace HomeLobby
