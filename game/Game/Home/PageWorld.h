#pragma once
// The play page (lobby page 2): the start button that pays the stage's stamina and enters the
// selected stage, the raid buttons of the two modes, and the animated preview of the selected
// hero. Its red dot gathers the dots of the stage boxes.
#include <cstdint>

#include "Game/Home/MenuPageView.h"
#include "Game/Home/UiHeroPreview.h"
#include "engine/core/Core.h"

class PageWorld : public MenuPageView {
public:
    static constexpr float ENTER_FADE_DELAY = 1.f;
    static constexpr float RUN_SOUND_FADE = 2.5f;
    static constexpr float TOAST_SECONDS = 1.5f;

    static PageWorld* instance() { return instance_.get(); }

    engine::Ref<engine::Transform> heroPreviewContainer;
    engine::Ref<engine::GameObject> buttonRaidDay;
    engine::Ref<engine::GameObject> buttonRaidNight;
    engine::Ref<UiHeroPreview> heroPreview;
    int32_t heroPreviewId = 0;

    void onClickButtonEnter();
    void refreshNotification() override {}
    bool hasNotification() override { return false; }
    void refreshHeroPreview();

    const char* typeName() const override { return "PageWorld"; }

protected:
    void awake() override { instance_ = this; }
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    bool started_ = false;
    static engine::Ref<PageWorld> instance_;
};
