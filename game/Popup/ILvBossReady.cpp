/*
 * Fills a boss entry with the monster's night preview and a random player name.
 */
#include "Popup/ILvBossReady.h"

#include <string>

#include "Helper/PlayerNameHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/ILvCharacterReady.h"
#include "Popup/NightPreviewTemplates.h"
#include "engine/tween/Tween.h"

void ILvBossReady::setBoss(int32_t id) {
    bossId = id;
    engine::Transform* container = modelContainer.get();
    if (container) {
        // A monster without a preview adds nothing, yet the container is still switched on below,
        // since the template leaves it off.
        if (const auto path = NightPreviewTemplates::getMonsterPreviewNight(id))
            engine::Resources::instantiate(*path, container->gameObject());
        container->gameObject()->setActive(true);
    }
    if (engine::Text* name = textName.get()) name->setText(PlayerNameHelper::getRandomName());
}
