#pragma once
// Builders of the lobby's pages, each next to its page's class, and the plain titled page they
// share with the lobby.
#include <string>

#include "engine/core/Core.h"

class MenuPageView;

namespace HomeLobby {

// A page with its title and notification node only.
MenuPageView* buildPlainPage(engine::GameObject* page, const std::string& title);
// The hero page (formations, hero list, gems) into `page`.
MenuPageView* buildHeroPage(engine::GameObject* page);
// The castle page (the day and night panels) into `page`.
MenuPageView* buildCastlePage(engine::GameObject* page);
// The play page (day and night tabs, stage lists, stage info, raids, side buttons) into `page`.
MenuPageView* buildWorldPage(engine::GameObject* page);
// The shop page (its grid of offers) into `page`.
MenuPageView* buildShopPage(engine::GameObject* page);
// The challenge page (endless, reaper, survivor and tower-defence cards) into `page`.
MenuPageView* buildChallengePage(engine::GameObject* page);

}  // namespace HomeLobby
