#include "Game/Home/HomePages.h"

namespace HomeLobby {

MenuPageView* buildCastlePage(engine::GameObject* page) { return buildPlainPage(page, "Castle"); }

}  // namespace HomeLobby
