#include "Game/Home/PageWorld.h"

#include "Game/Home/HomeTexts.h"
#include "Records/StageGameOption.h"
#include "Helper/DatabaseLists.h"
#include "Helper/GameplayHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SoundManager.h"

engine::Ref<PageWorld> PageWorld::instance_;

void PageWorld::onDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void PageWorld::start() {
    started_ = true;
    if (engine::GameObject* raid = buttonRaidDay.get()) raid->setActive(StageHelper::reachedDayIndex() > 0);
    if (engine::GameObject* raid = buttonRaidNight.get()) raid->setActive(StageHelper::reachedNightIndex() > 0);
    refreshHeroPreview();
}

void PageWorld::onEnable() {
    if (started_) refreshHeroPreview();
}

void PageWorld::refreshHeroPreview() {
    const int32_t heroId = HeroHelper::currentPlayerId();
    if (heroId == heroPreviewId) return;
    heroPreviewId = heroId;
    if (UiHeroPreview* old = heroPreview.get()) engine::destroy(old->gameObject());
    heroPreview = nullptr;
    const auto path = ResourceLoader::templateAt(ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_PREVIEW_ANIMATED, heroId));
    engine::Transform* container = heroPreviewContainer.get();
    if (!path || !container) return;
    if (engine::GameObject* go = engine::Resources::instantiate(*path, container->gameObject()))
        heroPreview = go->getComponent<UiHeroPreview>();
}

void PageWorld::onClickButtonEnter() {
    if (refusedForDamagedData("the stage")) return;  // before the stamina is taken
    const GameMode mode = StageHelper::selectingGameMode();
    const int32_t s = StageHelper::selectingStageIndex();
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (s > StageHelper::getReachedIndex(mode)) {
        if (canvas) canvas->showToast(HomeTexts::clearStageFirst(mode, s), TOAST_SECONDS);
        return;
    }
    const int32_t cost = StaminaHelper::getStaminaCost(s);
    if (StaminaHelper::stamina() < cost) {
        if (canvas) {
            canvas->showPopupBuyStamina();
            canvas->showToast(HomeTexts::text(HomeTexts::NOT_ENOUGH_STAMINA), TOAST_SECONDS);
        }
        return;
    }
    StaminaHelper::update(-cost);
    StaminaHelper::refreshCounters();
    SurvivalPassHelper::onSpendStamina(cost);
    StageGameOption option;
    option.delay = ENTER_FADE_DELAY;
    GameplayHelper::enterGame(mode, s, option);
    if (engine::Ref<SoundManager> sound = SoundManager::instance())
        if (engine::AudioSource* source = sound->playClipStoppable(sound->playerRun))
            sound->fadeOutAudioSource(source, RUN_SOUND_FADE);
}
