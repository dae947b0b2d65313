// Every write a player action makes leaves a save that the next start reads as all of the action or
// none of it. Each action is driven through its window's buttons, the tap arriving with a frame's
// input as a person's does; each file written on the way is then started from through the real
// start-up and the values the action touches are read back.
#include <cctype>
#include <functional>
#include <memory>
#include <string_view>

#include "Helper/BlueprintHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GearHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/RewardJournal.h"
#include "Helper/StaminaHelper.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupGearInfo.h"
#include "Popup/PopupPlayerLoseTd.h"
#include "Popup/PopupWorkshop.h"
#include "ProgressSaveSupport.h"
#include "engine/ui/Button.h"

namespace {
using namespace progresssave;

// The active button at `path` under the window, clicked inside one frame; false when there is none.
bool tapInFrame(vessim::test::Headless& h, engine::Component* window, std::string_view path) {
    engine::Transform* t = window ? window->transform()->find(path) : nullptr;
    auto* button = t ? t->gameObject()->getComponent<engine::Button>() : nullptr;
    if (!button || !button->gameObject()->activeInHierarchy() || !button->isInteractable()) return false;
    engine::Ref<engine::Button> target(button);
    auto done = std::make_shared<bool>(false);
    const auto id = engine::Engine::addSystem(engine::Phase::Input, [target, done] {
        if (*done || !target) return;
        *done = true;
        target->onClick().emit();
    });
    h.frames(1);
    engine::Engine::removeSystem(id);
    return *done;
}

template <class W>
W* liveWindow() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return nullptr;
    const auto all = canvas->gameObject()->getComponentsInChildren<W>();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (!(*it)->gameObject()->isDestroying()) return *it;
    return nullptr;
}

using Values = std::vector<int64_t>;

struct ActionCase {
    const char* name;
    std::function<void()> setUp;                         // after the start, before the action
    std::function<bool(vessim::test::Headless&)> act;    // through the window's buttons
    std::function<Values()> touched;                     // every stored value the action changes
};

constexpr auto kWorkshop = PackageRewardType::Gold;
constexpr auto kGear = GearType::Hood;

Values gearValues() {
    return Values{GoldHelper::value(), BlueprintHelper::getBlueprint(kGear), GearHelper::getGearLevel(kGear)};
}

// The gear window's upgrade buttons, over enough gold and blueprints for several levels.
ActionCase gearUpgrade(const char* name, const char* button) {
    return {name,
            [] {
                GoldHelper::setValue(2'000'000, true);
                BlueprintHelper::setBlueprints(kGear, 5000);
            },
            [button](vessim::test::Headless& h) {
                CanvasGlobal::instance()->showPopupGearInfo(kGear, {});
                h.frames(2);
                return tapInFrame(h, liveWindow<PopupGearInfo>(), button);
            },
            gearValues};
}

std::vector<ActionCase> actions() {
    return {
        gearUpgrade("gear upgrade", "ButtonUpgrade"),
        gearUpgrade("gear quick upgrade", "ButtonQuickUpgrade"),
        {"workshop upgrade",
         [] { DiamondHelper::setValue(5000, true); },
         [](vessim::test::Headless& h) {
             CanvasGlobal::instance()->showPopupWorkshopUpgrade(kWorkshop, WorkshopHelper::getWorkshopInfo(kWorkshop), [] {});
             h.frames(2);
             auto* w = liveWindow<PopupWorkshopUpgrade>();
             if (!tapInFrame(h, w, "ButtonUpgrade")) return false;
             h.seconds(1.f);  // the close animation and its callback
             return true;
         },
         [] { return Values{DiamondHelper::value(), WorkshopHelper::isUpgrading(kWorkshop) ? 1 : 0}; }},
        {"stamina shop",
         [] { DiamondHelper::setValue(5000, true); },
         [](vessim::test::Headless& h) {
             CanvasGlobal::instance()->showPopupBuyStamina();
             h.frames(2);
             return tapInFrame(h, liveWindow<PopupBuyStamina>(), "OfferDiamond/ButtonDiamond");
         },
         [] { return Values{DiamondHelper::value(), StaminaHelper::stamina()}; }},
        {"tower-defence defeat",
         [] { DiamondHelper::setValue(70, true); },
         [](vessim::test::Headless& h) {
             CanvasGlobal::instance()->showPopupPlayerLoseTd();
             h.frames(2);
             if (!tapInFrame(h, liveWindow<PopupPlayerLoseTd>(), "ButtonGetReward")) return false;
             h.seconds(1.f);
             return true;
         },
         // What the window shows is owed from its first frame: a kill while it is open still pays it.
         [] { return Values{DiamondHelper::value() + (RewardJournal::hasPending() ? PopupPlayerLoseTd::REWARD_PLAIN : 0)}; }},
    };
}

class ActionCommitTest : public vessim::test::HeadlessTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionCommitTest, EveryWriteIsAllOfTheActionOrNoneOfIt) {
    const ActionCase& c = GetParam();
    startGame(h);
    ASSERT_NE(CanvasGlobal::instance(), nullptr);
    c.setUp();
    h.frames(1);
    const Values before = c.touched();
    const size_t firstWrite = h.writes().size();
    ASSERT_TRUE(c.act(h)) << "the action's button was not there to tap";
    const Values after = c.touched();
    ASSERT_NE(before, after) << "the action changed nothing";
    const std::vector<std::string> written(h.writes().begin() + static_cast<std::ptrdiff_t>(firstWrite), h.writes().end());
    ASSERT_FALSE(written.empty());
    for (size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE("a kill right after write " + std::to_string(i + 1) + " of " + std::to_string(written.size()));
        h.restartFrom(written[i]);
        startGame(h);
        const Values seen = c.touched();
        EXPECT_TRUE(seen == before || seen == after) << "a mixture of before and after";
    }
    h.restartFrom(written.back());
    startGame(h);
    EXPECT_EQ(c.touched(), after) << "the last write holds the whole action";
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionCommitTest, ::testing::ValuesIn(actions()),
                         [](const ::testing::TestParamInfo<ActionCase>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
