// The HUD pieces of the endless night: the countdown to the next wave with the waves so far, the
// place it moves to while emphasised, and the warning banner of every third wave. The timer removes
// itself and the banner in any other night.
#include <string>

#include "App/NightHud.h"
#include "Game/Night/Hud/HudTexts.h"
#include "Game/Night/Hud/UiDirectorEndlessTimer.h"
#include "Kestrum/UI/UiBuild.h"
#include "engine/render/Palette.h"
#include "engine/ui/CanvasGroup.h"

namespace vessim {
namespace {

constexpr engine::Vector2 TOP{0.5f, 1.f};
constexpr float MARGIN = 24.f;
constexpr engine::Vector2 TIMER_SIZE{340.f, 150.f};
constexpr engine::Vector2 TIMER_EMPHASIS_POS{0.f, -520.f};
constexpr engine::Vector2 BANNER_SIZE{900.f, 150.f};
constexpr engine::Vector2 BANNER_POS{0.f, -760.f};

constexpr const char* SPRITE_BANNER = "endless/bannerWarning";
constexpr const char* CAPTION_WAVE = "Wave";
constexpr const char* BANNER_TEXT = "A strong wave is coming!";

UiBuild::LabelStyle style(float size, bool bold, engine::Color color) {
    UiBuild::LabelStyle s;
    s.size = size;
    s.bold = bold;
    s.color = color;
    return s;
}

}  // namespace

void buildEndlessHud(engine::GameObject* hud) {
    if (!hud) return;
    engine::GameObject* go = UiBuild::element("EndlessTimer", hud, TIMER_SIZE, {0.f, -MARGIN}, TOP);
    UiBuild::image(go, HudTexts::SPRITE_PANEL)->setRaycastTarget(false);
    auto* timer = go->addComponent<UiDirectorEndlessTimer>();
    timer->textTime = UiBuild::label("Time", go, "", {TIMER_SIZE.x, 84.f}, {0.f, 24.f}, style(64, true, UiBuild::titleColor()));
    UiBuild::label("CaptionWave", go, CAPTION_WAVE, {150.f, 44.f}, {-60.f, -44.f}, style(30, false, UiBuild::textDimColor()));
    timer->textWave = UiBuild::label("Wave", go, "", {120.f, 44.f}, {70.f, -44.f}, style(34, true, UiBuild::textColor()));
    timer->endingPoint = UiBuild::element("EndlessTimerEmphasis", hud, TIMER_SIZE, TIMER_EMPHASIS_POS, TOP)->transform();

    engine::GameObject* banner = UiBuild::element("BannerWarning", hud, BANNER_SIZE, BANNER_POS, TOP);
    UiBuild::image(banner, SPRITE_BANNER)->setRaycastTarget(false);
    UiBuild::label("Text", banner, BANNER_TEXT, BANNER_SIZE, {0.f, 0.f}, style(56, true, engine::Palette::get("textDark")));
    auto* group = banner->addComponent<engine::CanvasGroup>();
    group->setBlocksRaycasts(false);
    group->setInteractable(false);
    timer->bannerWarning = group;
}

}  // namespace vessim
