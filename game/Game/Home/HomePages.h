#pragma once
// Builders of the lobby's pages that live in their own files (the hero page, the castle page), and
// the plain titled page they share with the lobby.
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

}  // namespace HomeLobby
