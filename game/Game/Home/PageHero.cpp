#include "Game/Home/HomePages.h"

namespace HomeLobby {

MenuPageView* buildHeroPage(engine::GameObject* page) { return buildPlainPage(page, "Heroes"); }

}  // namespace HomeLobby
