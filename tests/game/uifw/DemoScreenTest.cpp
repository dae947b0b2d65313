// A picture of a home-like screen built from the framework's own pieces: currency counters (one
// taking a gain with flying icons), the snapping stage list, a world bar with its trailing fill,
// a praise badge and the novice guide's hint box, drawn offscreen. Every sprite must come from the
// sprite table. Set VESSIM_SHOT_DIR to keep the picture for a look.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Game/Shared/FeedbackTemplates.h"
#include "Game/Shared/FxWow.h"
#include "Game/Home/ScrollIntCtrl.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/StaminaHelper.h"
#include "Kestrum/UI/ProgressBarNonCanvasSlicedTweening.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiResourceDiamond.h"
#include "UifwCanvasFixture.h"
#include "UifwTestSupport.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderBackend.h"
#include "support/Pictures.h"

namespace {

class StageCard : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title;
    const char* typeName() const override { return "StageCard"; }
};

constexpr const char* kCard = "Test/DemoStageCard";

void registerCard() {
    uifwtest::registerOnce(kCard, [](engine::GameObject* parent) {
        engine::GameObject* root = UiBuild::element("Card", parent, {300, 420});
        UiBuild::image(root, "UI/Tile");
        engine::GameObject* art = UiBuild::element("Art", root, {240, 240}, {0, 50});
        UiBuild::image(art, "UI/Stage/Night", engine::Color::white(), false)->setRaycastTarget(false);
        UiBuild::LabelStyle style;
        style.size = 44;
        style.bold = true;
        style.color = UiBuild::textColor();
        auto* card = root->addComponent<StageCard>();
        card->title = UiBuild::label("Title", root, "", {280, 80}, {0, -140}, style);
        return root;
    });
}

class DemoScreenTest : public uifwtest::CanvasTest {};

TEST_F(DemoScreenTest, CountersStageListAndBarDrawLikeAFinishedScreen) {
    FeedbackTemplates::registerAll();
    registerCard();
    engine::GameObject* camera = engine::GameObject::create("Main Camera");
    camera->setTag(engine::Camera::kMainCameraTag);
    camera->transform()->setPosition({0, 0, -10});
    auto* cam = camera->addComponent<engine::Camera>();
    cam->setOrthographicSize(9.6f);
    cam->setBackgroundColor(engine::Palette::get("background"));

    DiamondHelper::setValue(1250, false);
    GoldHelper::setValue(48200, false);
    StaminaHelper::setStamina(25);
    engine::GameObject* root = local->canvas->gameObject();

    // The header: the title and three counters.
    engine::GameObject* header = UiBuild::element("Header", root, {1080, 260}, {0, 0}, {0.5f, 1.f});
    UiBuild::image(header, "UI/PanelDark", engine::Color::white(), false);
    const std::pair<std::string_view, float> counters[] = {{ResourceTemplates::PATH_COUNTER_STAMINA, -350},
                                                           {ResourceTemplates::PATH_COUNTER_GOLD, 0},
                                                           {ResourceTemplates::PATH_COUNTER_DIAMOND, 350}};
    for (auto [path, x] : counters) {
        engine::GameObject* c = engine::Resources::instantiate(std::string(path), header);
        engine::RectTransform::of(c)->setAnchoredPosition({x, 40});
    }
    UiBuild::LabelStyle titleStyle;
    titleStyle.size = 60;
    titleStyle.bold = true;
    titleStyle.color = UiBuild::titleColor();
    UiBuild::label("Title", header, "Choose your night", {900, 90}, {0, -70}, titleStyle);

    // The stage list across the middle.
    engine::RectTransform* view = uifwtest::makeRect("StageList", root, {1080, 560}, {0, 0.5f});
    view->setAnchors({0, 0.5f}, {0, 0.5f});
    view->setAnchoredPosition({0, 230});
    engine::RectTransform* content = uifwtest::makeRect("Content", view->gameObject(), {0, 560}, {0, 0.5f});
    content->setAnchors({0, 0.5f}, {0, 0.5f});
    engine::RectTransform* items = uifwtest::makeRect("Items", content->gameObject(), {0, 0}, {0, 0.5f});
    items->setAnchors({0, 0.5f}, {0, 0.5f});
    auto* list = view->gameObject()->addComponent<ScrollIntCtrl<StageCard>>();
    list->setContent(content);
    list->setVertical(false);
    list->mScrollChild = items;
    list->SetScale(0.9f, 1.1f);
    list->OnUpdateOne = [](int index, StageCard* card) {
        if (card) card->title->setText("Night " + std::to_string(index + 1));
    };
    list->Init(kCard, 6);
    list->GotoInt(1, false);

    // The wall's bar in the world, just hit: the trailing fill still shows the loss.
    engine::GameObject* bar = engine::Resources::instantiate(std::string(FeedbackTemplates::PATH_PROGRESS_BAR));
    bar->transform()->setPosition({0, -3.3f, 0});
    bar->transform()->setLocalScale({6, 6, 1});
    auto* progress = bar->getComponent<ProgressBarNonCanvasSlicedTweening>();
    progress->setWidth(1.2f);
    progress->setValue(0.7f);
    frames(70);
    progress->setValue(0.45f);
    UiBuild::LabelStyle barStyle;
    barStyle.size = 40;
    barStyle.color = UiBuild::textDimColor();
    UiBuild::label("WallLabel", root, "Rampart 450 / 1000", {600, 60}, {0, -230}, barStyle);

    // A badge and the guide's hint at the bottom.
    engine::GameObject* wow = engine::Resources::instantiate(std::string(FeedbackTemplates::PATH_WOW), root);
    engine::RectTransform::of(wow)->setAnchoredPosition({280, -480});
    wow->getComponent<FxWow>()->showTime = 5.f;
    wow->getComponent<FxWow>()->show(nullptr);
    engine::GameObject* hint = UiBuild::element("Hint", root, {920, 140}, {0, 230}, {0.5f, 0.f});
    UiBuild::image(hint, "UI/Toast")->setRaycastTarget(false);
    UiBuild::LabelStyle hintStyle;
    hintStyle.size = 46;
    hintStyle.color = UiBuild::textColor();
    UiBuild::label("Text", hint, "Build a turret to earn 3 diamonds", {780, 120}, {-40, 0}, hintStyle);
    engine::GameObject* diamond = UiBuild::element("Reward", hint, {70, 70}, {-40, 0}, {1.f, 0.5f});
    UiBuild::image(diamond, "Currency/Diamond", engine::Color::white(), false);

    // A gain of 120 diamonds, its icons bursting out; the header is drawn over the rest so the
    // icons flying into its counter pass over the screen.
    header->transform()->setAsLastSibling();
    DiamondHelper::update(120, false);
    InstanceStack<UiResourceDiamond>::instance()->tweenValueVisually({0, -2, 0}, 120);
    frames(1);
    const std::filesystem::path file = vessim::test::shotDir() / "uifw_demo_screen.png";
    ASSERT_EQ(engine::render::runScreenshot(file, 22), 0);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    EXPECT_FALSE(h.logged("drawing a placeholder"));
}

}  // namespace
