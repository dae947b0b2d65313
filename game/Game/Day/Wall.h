#pragma once
// The rampart of the day scene that the enemies walk to and strike: the run's defence points, shown
// as a bar, a number and a picture that changes with the damage. It shakes when struck, heals from
// gem bonuses on level-ups and kills, and tells the controller when it breaks.
#include <cstdint>
#include <vector>

#include "Helper/GemBuff.h"
#include "Kestrum/UI/ProgressBarNonCanvasSliced.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

class Wall : public engine::Behaviour, public EventListener<OnIngameLevelIncreased>, public EventListener<OnEnemyDie> {
public:
    static constexpr int32_t BASE_HP = 3000;
    static constexpr int64_t SHAKE_ANIMATION_ID = 740011;
    static constexpr float SHAKE_SECONDS = 0.7f;
    static constexpr int SHAKE_VIBRATO = 30;

    static Wall* instance() { return instance_.get(); }

    // ---- authored ----
    std::vector<engine::Ref<engine::SpriteRenderer>> listWall;  // destroyed (first) to intact (last)
    engine::Ref<engine::TextRenderer> textHp;
    engine::Ref<ProgressBarNonCanvasSliced> progressBar;
    engine::Color color100{0.36f, 0.8f, 0.42f, 1};
    engine::Color color50{0.95f, 0.75f, 0.25f, 1};
    engine::Color color25{0.9f, 0.3f, 0.28f, 1};
    engine::Ref<engine::Transform> lowestPoint;
    engine::Ref<engine::Transform> fillPoint;
    engine::Color vibrationColor{1, 0.55f, 0.55f, 1};
    engine::Vector3 punchValue{0.06f, 0.1f, 0};

    // The gem bonuses of the wall: points, flat reduction, ignored strikes. Start reads them from
    // the in-run gem record; a wall set up by hand (tests, tools) may call it with its own.
    void setUp(const GemBuffIngame& gem);

    int32_t hp() const { return hp_; }
    int32_t maxHp() const { return maxHp_; }
    float hpPercent() const { return hpPercent_; }
    int32_t ignoreDamageInstanceCount() const { return ignoreDamageInstanceCount_; }
    int32_t damageReduction() const { return damageReduction_; }
    // The picture shown now (index into listWall), -1 for none.
    int32_t shownPicture() const;

    void takeDamage(int32_t damage);
    void updateHp(int32_t amount);
    void healHp(int32_t amount) { updateHp(amount); }
    void updateHpPercent(float percent);

    void OnEvent(OnIngameLevelIncreased) override;
    void OnEvent(OnEnemyDie e) override;

    const char* typeName() const override { return "Wall"; }

protected:
    void awake() override { instance_ = this; }
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void setHp(int32_t value);
    void shake();

    static inline engine::Ref<Wall> instance_;
    int32_t hp_ = BASE_HP;
    int32_t maxHp_ = BASE_HP;
    float hpPercent_ = 1;
    int32_t ignoreDamageInstanceCount_ = 0;
    int32_t damageReduction_ = 0;
    float healShareLevelUp_ = 0;
    int32_t healPerKill_ = 0;
    float healShareBossKill_ = 0;
    engine::Vector3 restLocalPosition_{};
    bool isSetUp_ = false;
};
