// The automated player of the survivor-style mode (`--autoplay survivor --difficulty D`). From the
// home screen it opens the difficulty list by taps and enters the run; there it steers the hero
// with a scripted stick, taps the most wanted entry of each level-up window, and claims the
// result's reward.
#include "Autoplay/SurvivorAutoplay.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "Autoplay/LobbyWalker.h"
#include "Autoplay/PointerTapper.h"
#include "Autoplay/ReportDriver.h"
#include "Autoplay/ReportingPilot.h"
#include "Autoplay/RunReport.h"
#include "Autoplay/TutorialOverlayAnswer.h"
#include "Game/Brakkan/AssetHolderSurvivor.h"
#include "Game/Brakkan/BrakkanHero.h"
#include "Game/Brakkan/IngameUI.h"
#include "Game/Brakkan/Monster.h"
#include "Game/Brakkan/ScriptedJoystickSvv.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/Home/MainUIPanel.h"
#include "Helper/DiamondHelper.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Game/Brakkan/Windows/PopupResultSurvivor.h"
#include "Game/Brakkan/Windows/PopupSelectLevelSvv.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/core/Core.h"

namespace vessim {
namespace {

// What the automated player saw of the run; it ends at its first failed check.
struct SurvivorRunReport : RunReport {
    SurvivorRunReport() { endsAtFirstFailure = true; }
    SvvDifficulty difficulty = SvvDifficulty::Easy;
    bool started = false;
    bool resultSeen = false;
    bool rewardTaken = false;
    // How the run was entered: "lobby" (the challenge page's card, by taps) or "direct" (the page is
    // still locked for this profile).
    std::string entry;
    GameResult result = GameResult::None;
    int32_t results = 0;
    float elapsed = 0;
    int32_t kills = 0, gold = 0, levelUps = 0, reached = 0;
    float level = 1, hp = 0;
    int32_t diamondsBefore = 0, diamondsAfter = 0, reward = 0;
};

// The scripted hand: it hunts the monsters with the sword (see steer), taps the most wanted entry of
// each level-up window, and claims the result's reward.
class SurvivorAutoplayPolicy : public ReportingPilot<SurvivorRunReport, "SurvivorAutoplayPolicy"> {
protected:
    void playRun(SurvivorRunReport& r) override {
        if (overlay_.answer()) return;
        SurvivorController* c = SurvivorController::instance();
        if (c && !stickGiven_) {
            if (IngameUI* ui = IngameUI::instance()) {
                ui->setDirectionSource(stick_);
                stickGiven_ = true;
                r.started = true;
            }
        }
        if (c) steer(*c, r);
        if (c) pickLevelUp(*c, r);
        claimResult(r);
        if (r.rewardTaken && engine::SceneManager::activeSceneName() == SceneHelper::SCENE_HOME) r.done = true;
    }

private:
    // From the lobby, once the start-up has reached it: to the challenge page, the survivor card's
    // play button, then the difficulty's row, by taps. While the challenge page is still locked for
    // this profile the run is entered the way that row enters it.
    void enter(SurvivorRunReport& r) override {
        if (!lobby_.settled(pointer)) return;
        if (!MainUIPanel::pageUnlockedChecker(MainUIPanel::PAGE_CHALLENGE_INDEX)) {
            r.entered = true;
            r.entry = "direct";
            if (!SurvivorController::enterRun(r.difficulty)) r.fail("the difficulty is locked");
            return;
        }
        bool grown = false;
        if (engine::GameObject* window = lobby_.levelWindow(pointer, PopupSelectLevelSvv::TYPE_NAME, grown)) {
            if (!grown) return;
            const std::string row = "ILvSelectLevelSvv" + std::string(enumName(r.difficulty));
            if (engine::GameObject* go = PointerTapper::activeChild(window, "ListDifficulty/" + row)) {
                if (SvvDifficultyHelper::isLocked(static_cast<int32_t>(r.difficulty) + 1)) {
                    r.fail("the difficulty is locked");
                    return;
                }
                pointer.tap(go);
                r.entered = true;
                r.entry = "lobby";
            }
            return;
        }
        if (lobby_.tapChallengeCard(pointer, "ButtonPlaySurvivor") == LobbyWalker::Step::Failed) r.fail(lobby_.why());
    }

    // How much the hand wants a choice: the skills that hurt all around the hero first (new ones
    // while it has few), then more of the skills it has, healing when hurt, the stats.
    static float wish(const SurvivorController& c, SvvUpgradeType type) {
        const BrakkanHero* hero = c.hero();
        const float hpShare = hero && hero->maxHp() > 0 ? hero->hp() / hero->maxHp() : 1.f;
        if (const int32_t i = skillIndexOf(type); i >= 0) {
            // BasicAttack .. Whirlwind
            static constexpr float WORTH[SVV_SKILL_COUNT] = {4.5f, 4.f, 4.5f, 6.f, 5.5f, 3.f, 3.5f, 3.f, 4.5f, 3.f, 4.f};
            int32_t owned = 0;
            for (int32_t k = 0; k < SVV_SKILL_COUNT; ++k) owned += c.getSkillCurrentCount(skillTypeAt(k)) > 0 ? 1 : 0;
            if (c.getSkillCurrentCount(type) <= 0) return owned < 6 ? WORTH[i] + 1.f : WORTH[i] - 2.f;
            return WORTH[i];
        }
        switch (type) {
            case SvvUpgradeType::HealHp: return hpShare < 0.5f ? 8.f : 0.2f;
            case SvvUpgradeType::HpLimit: return 2.f;
            case SvvUpgradeType::DamageBoost: return 3.f;
            case SvvUpgradeType::PickupRange: return 1.8f;
            case SvvUpgradeType::ImmortalShield: return hpShare < 0.3f ? 7.f : 0.5f;
            default: return 1.f;
        }
    }

    // The level-up window: once its entries have slid in, the most wanted one is tapped. A window
    // with nothing to offer closes on its own.
    void pickLevelUp(SurvivorController& c, SurvivorRunReport& r) {
        PopupUpgradeSkill* window = PopupUpgradeSkill::instance();
        if (!window || window->isPicked() || !window->gameObject()->activeInHierarchy()) {
            pickWait_ = 0;
            return;
        }
        if (++pickWait_ < 50 || pointer.busy()) return;  // the entries slide in for 0.55 s
        const auto& tracks = AssetHolderSurvivor::shared().listUpgradeAsset;
        ILvUpgradeSkill* best = nullptr;
        float bestWish = -1;
        for (const auto& ref : window->listItem) {
            ILvUpgradeSkill* item = ref.get();
            if (!item || !item->gameObject()->activeInHierarchy() || item->trackIndex < 0 ||
                item->trackIndex >= int32_t(tracks.size()))
                continue;
            const float w = wish(c, tracks[size_t(item->trackIndex)].type);
            if (w > bestWish) {
                best = item;
                bestWish = w;
            }
        }
        if (!best) return;
        pointer.tap(best->gameObject());
        pickWait_ = -1000000;  // one tap per window
        ++r.levelUps;
        writeTrace(r, "levelUp");
    }

    void steer(SurvivorController& c, SurvivorRunReport& r) {
        const BrakkanHero* hero = c.hero();
        if (!hero) return;
        r.elapsed = c.elapsedTime();
        r.kills = c.killedCount();
        r.gold = c.goldEarned();
        r.level = hero->level();
        r.hp = hero->hp();
        if (hero->hp() < -0.001f || hero->hp() > hero->maxHp() + 0.001f) r.fail("hp out of range");
        if (static_cast<int32_t>(c.elapsedTime()) > lastSecond_) {
            lastSecond_ = static_cast<int32_t>(c.elapsedTime());
            writeTrace(r, "tick");
        }
        // The hand hunts: it walks up to the closest monster and keeps about a sword's reach from
        // it, turning to it as the sword is about to swing (the wave goes the way the hero last
        // moved); a crowd close by, or low hit points, makes it step away from the crowd instead.
        // With nothing near it walks a slow circle.
        angle_ += engine::Time::deltaTime() * 0.35f;
        engine::Vector2 d{std::cos(angle_), std::sin(angle_)};
        const engine::Vector3 at = hero->transform()->position();
        engine::Vector2 push{0, 0};
        int32_t near = 0;
        forEachMonster(c, [&](const engine::Vector3& mp) {
            const engine::Vector2 away{at.x - mp.x, at.y - mp.y};
            const float dist = away.magnitude();
            if (dist >= 1.4f || dist <= 0.0001f) return;
            const float w = (1.4f - dist) / (dist * 1.4f);
            push = {push.x + away.x * w, push.y + away.y * w};
            ++near;
        });
        const HeroSkillDirector* sword = hero->directors[0].get();
        const bool swordReady = sword && sword->skill().count > 0 && sword->attackTimer() >= sword->skill().interval - 0.3f;
        const bool hurt = hero->maxHp() > 0 && hero->hp() < hero->maxHp() * 0.35f;
        const Monster* m = c.findClosestMonster();
        const float reach = sword ? std::max(0.8f, sword->skill().range * 0.75f) : 1.2f;
        if (m) {
            const engine::Vector3 mp = m->transform()->position();
            const engine::Vector2 toward{mp.x - at.x, mp.y - at.y};
            const float dist = toward.magnitude();
            const engine::Vector2 to = dist > 0.0001f ? engine::Vector2{toward.x / dist, toward.y / dist} : engine::Vector2{1, 0};
            const float len = push.magnitude();
            const engine::Vector2 flee{push.x / std::max(len, 0.0001f) + to.y * 0.4f, push.y / std::max(len, 0.0001f) - to.x * 0.4f};
            if (hurt && near >= 1 && len > 0.0001f) d = flee;
            else if (swordReady && dist < 4.f) d = to;
            else if (near >= 3 && len > 0.0001f) d = flee;
            else if (dist > reach + 0.8f) d = to;
            else if (dist < reach) d = {-to.x + to.y * 0.6f, -to.y - to.x * 0.6f};
            else d = {to.y, -to.x};  // round it at the sword's reach
        }
        stick_->setDirection(d);
    }

    // Every live monster's position (formation walkers sit one level further down).
    template <class F>
    static void forEachMonster(const SurvivorController& c, F&& f) {
        const engine::Transform* container = c.monsterContainer.get();
        if (!container) return;
        for (engine::Transform* child : container->children()) {
            if (!child->gameObject()->activeInHierarchy()) continue;
            if (const Monster* m = child->gameObject()->getComponent<Monster>()) {
                if (!m->isDying()) f(child->position());
                continue;
            }
            for (engine::Transform* inner : child->children())
                if (const Monster* m = inner->gameObject()->getComponent<Monster>();
                    m && !m->isDying() && inner->gameObject()->activeInHierarchy())
                    f(inner->position());
        }
    }

    void claimResult(SurvivorRunReport& r) {
        SurvivorController* c = SurvivorController::instance();
        engine::GameObject* window = engine::GameObject::find(PopupResultSurvivor::TYPE_NAME);
        auto* popup = window ? window->getComponent<PopupResultSurvivor>() : nullptr;
        // The reward button was tapped: the window credits and goes home (it may be gone already).
        if (rewardTapped_ && !r.rewardTaken && (!popup || popup->isRewardTaken())) {
            r.rewardTaken = true;
            r.diamondsAfter = DiamondHelper::value();
            if (r.diamondsAfter - r.diamondsBefore != r.reward) r.fail("reward credited wrong");
            return;
        }
        if (!popup || !popup->hasData() || popup->isAnimating()) return;
        if (!r.resultSeen) {
            r.resultSeen = true;
            ++r.results;
            r.result = popup->gameResult();
            r.reward = popup->totalReward();
            r.diamondsBefore = DiamondHelper::value();
            if (c) r.reached = SvvDifficultyHelper::reached();
            writeTrace(r, "result");
            waitFrames_ = 60;
            return;
        }
        if (r.rewardTaken || rewardTapped_ || --waitFrames_ > 0 || pointer.busy()) return;
        if (engine::GameObject* button = PointerTapper::findActive("ButtonGetReward")) {
            pointer.tap(button);
            rewardTapped_ = true;
        }
    }

    void writeTrace(SurvivorRunReport& r, const char* event) {
        if (!r.trace) return;
        std::ostringstream line;
        line << "{\"event\":\"" << event << "\",\"frame\":" << engine::Time::frameCount() << ",\"elapsed\":" << r.elapsed
             << ",\"kills\":" << r.kills << ",\"gold\":" << r.gold << ",\"level\":" << r.level << ",\"hp\":" << r.hp << "}";
        r.line(line.str());
    }

    std::shared_ptr<ScriptedJoystickSvv> stick_ = std::make_shared<ScriptedJoystickSvv>();
    TutorialOverlayAnswer overlay_{pointer};
    LobbyWalker lobby_{30};
    bool rewardTapped_ = false;
    bool stickGiven_ = false;
    float angle_ = 0;
    int32_t lastSecond_ = -1;
    int32_t waitFrames_ = 0;
    int32_t pickWait_ = 0;
};

class SurvivorAutoplay : public ReportDriver<SurvivorRunReport> {
public:
    bool start(const AutoplayOptions& options) override {
        if (options.difficulty < 0 || options.difficulty > 2) {
            std::fprintf(stderr, "survivor: --difficulty must be 0 (Easy), 1 (Normal) or 2 (Hard)\n");
            return false;
        }
        difficulty_ = options.difficulty;
        report_->difficulty = static_cast<SvvDifficulty>(options.difficulty);
        return startPilot<SurvivorAutoplayPolicy>("SurvivorAutoplay", options, report_);
    }
    std::string resultLine() const override {
        const SurvivorRunReport& r = *report_;
        std::ostringstream out;
        out << "{\"mode\":\"survivor\",\"difficulty\":" << difficulty_ << ",\"result\":\"" << enumName(r.result)
            << "\",\"elapsed\":" << r.elapsed << ",\"kills\":" << r.kills << ",\"gold\":" << r.gold << ",\"level\":" << r.level
            << ",\"hp\":" << r.hp << ",\"levelUps\":" << r.levelUps << ",\"reward\":" << r.reward
            << ",\"credited\":" << (r.diamondsAfter - r.diamondsBefore) << ",\"reachedDifficulty\":" << r.reached
            << ",\"entry\":\"" << r.entry << "\",\"finished\":" << (r.done ? "true" : "false") << ",\"invariant\":\""
            << (r.broken.empty() ? "ok" : r.broken.front()) << "\"}";
        return out.str();
    }
    int status() const override { return !report_->broken.empty() || !report_->started ? 1 : 0; }

private:
    int32_t difficulty_ = 0;
};

}  // namespace

std::unique_ptr<AutoplayDriver> makeSurvivorAutoplay() { return std::make_unique<SurvivorAutoplay>(); }

}  // namespace vessim
