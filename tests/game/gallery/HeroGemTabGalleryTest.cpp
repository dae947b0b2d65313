// The hero page's gem tab as a returning player with a full inventory sees it on each device: the
// gear and gem panels use the page's width, their cards and tiles stand clear of one another, their
// texts are big enough to read, and every gem shows its effect's amount beside its mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GallerySupport.h"
#include "WidgetRects.h"
#include "Popup/GemItems.h"
#include "Helper/GemHelper.h"
#include "Helper/StageHelper.h"

namespace gallery {
namespace {

class HeroGemTabGallery : public GalleryTest {};

TEST_P(HeroGemTabGallery, ThePanelsFillTheWidthAndTheirPartsStayApartAndReadable) {
    using G = GemGrade;
    using R = GearType;
    using E = GemEffect;
    GemHelper::setInlaidGemInGearCurrentFormation(R::Staff, {p2::gemNumber(G::Epic, R::Staff, E::CritDmg), 0,
                                                             p2::gemNumber(G::Rare, R::Staff, E::SkillDmg)});
    const std::vector<int32_t> gems = {
        p2::gemNumber(G::Rare, R::Hood, E::CritDmg),          p2::gemNumber(G::Rare, R::Hood, E::CritDmg),
        p2::gemNumber(G::Legendary, R::Ring, E::SkillCd),     p2::gemNumber(G::Common, R::Boot, E::FireDmg),
        p2::gemNumber(G::Nonpareil, R::Robe, E::AttackBoost), p2::gemNumber(G::Epic, R::Necklace, E::SkillDmg),
        p2::gemNumber(G::Refined, R::Ring, E::DmgBossBoost),  p2::gemNumber(G::Mythic, R::Staff, E::CritRate)};
    for (int32_t gem : gems) GemHelper::addGemToCurrentInventory(gem);
    openReturningHome();
    panel->goToPage(1);
    seconds(1.f);
    engine::GameObject* page = engine::GameObject::find("PanelLobbyHero");
    ASSERT_NE(page, nullptr);
    const std::string host = "GemPanelHost/";
    const engine::Rect pageRect = screenRect(page);

    // Both panels at nearly the page's width (the page is what the device shows of the canvas).
    for (const char* name : {"PanelLobbyGear", "PanelLobbyInventory"}) {
        engine::Transform* t = page->transform()->find(host + name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_GE(screenRect(t->gameObject()).width, 0.9f * pageRect.width) << name;
    }

    // The header parts, the six cards and the first row of tiles, apart and inside the page.
    std::vector<std::string> names = {"PanelLobbyGear/TextPowerLabel", "PanelLobbyGear/TextPowerPoint",
                                      "PanelLobbyGear/ButtonQuickUpgrade", "PanelLobbyInventory/TextTitle",
                                      "PanelLobbyInventory/ButtonQuickCombine"};
    for (const char* gear : {"Hood", "Robe", "Boot", "Staff", "Ring", "Necklace"})
        names.push_back(std::string("PanelLobbyGear/ItemGear") + gear);
    for (std::string& name : names) name = host + name;
    std::vector<Widget> widgets = shownWidgets(page, names);
    std::vector<ItemGemInventory*> tiles;
    for (ItemGemInventory* tile : everyLive<ItemGemInventory>())
        if (tile->gameObject()->activeInHierarchy()) tiles.push_back(tile);
    // Two identical gems in a row stack into one tile.
    ASSERT_EQ(tiles.size(), gems.size() - 1);
    for (size_t i = 0; i < tiles.size() && i < 5; ++i)
        widgets.push_back({"tile " + std::to_string(i), screenRect(tiles[i]->gameObject())});
    expectApart(widgets, pageRect, "home_hero_gems");

    // Readable at the picture's size: every shown text of the panels is at least 13 pixels high.
    const float pixelsPerUnit = pageRect.width / 1080.f;
    for (const char* name : {"PanelLobbyGear", "PanelLobbyInventory"})
        for (engine::Text* text : page->transform()->find(host + name)->gameObject()->getComponentsInChildren<engine::Text>()) {
            if (!text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
            EXPECT_GE(text->fontSize() * pixelsPerUnit * text->transform()->lossyScale().x / page->transform()->lossyScale().x, 13.f)
                << name << ": \"" << text->text() << "\"";
        }

    // Every tile's effect mark carries the amount its description names.
    for (ItemGemInventory* tile : tiles) {
        engine::Transform* tag = tile->iconEffect->transform()->find("EffectAmount");
        ASSERT_NE(tag, nullptr);
        const std::string description = GemHelper::getGemDescription(StageHelper::selectingGameMode(), {tile->gemData().gemId});
        const std::string amount = tag->find("TextEffectAmount")->gameObject()->getComponent<engine::Text>()->text();
        EXPECT_TRUE(tag->gameObject()->activeInHierarchy()) << description;
        EXPECT_FALSE(amount.empty()) << description;
        EXPECT_NE(description.find(amount), std::string::npos) << amount << " in " << description;
    }
    shoot("home_hero_gems");
}

INSTANTIATE_TEST_SUITE_P(Devices, HeroGemTabGallery, ::testing::ValuesIn(devices()), deviceName);

}  // namespace
}  // namespace gallery
