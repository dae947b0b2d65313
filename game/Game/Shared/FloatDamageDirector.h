#pragma once
// The day scene's damage numbers: pulls a number from its pool for a hit, a miss or a heal, a little
// above the point hit and scattered a little so that numbers of one target do not cover each other.
#include <cstdint>

#include "Game/Shared/DamageData.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "engine/core/Core.h"

class FloatDamageDirector : public engine::Behaviour {
public:
    static constexpr float RAISE = 0.2f;
    static constexpr float SCATTER = 0.2f;

    // The last director created; none once it is gone.
    static FloatDamageDirector* instance() { return instance_.get(); }

    engine::Ref<ObjectPooler> pooler;
    engine::Ref<ObjectPooler> poolerMiss;
    engine::Ref<ObjectPooler> poolerHeal;
    engine::Color normalColor = engine::Color::white();
    engine::Color critColor{1.f, 0.69f, 0.125f, 1.f};

    // A hit of `damage`, in the critical colour when isCrit.
    void show(engine::Vector3 position, int32_t damage, bool isCrit);
    // A hit as the enemy took it (its damage after the enemy's modifiers).
    void show(engine::Vector3 position, const DamageData& damageData) { show(position, damageData.damage, damageData.isCrit); }
    void showValueHeal(engine::Vector3 position, int32_t amount);
    void showDamageMissed(engine::Vector3 position);

    const char* typeName() const override { return "FloatDamageDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    static engine::GameObject* pullAt(ObjectPooler* pool, engine::Vector3 position);
    static inline engine::Ref<FloatDamageDirector> instance_;
};
