#include "Game/Brakkan/Skill/HeroSkillDirector.h"

#include "Game/Brakkan/BrakkanHero.h"

float HeroSkillDirector::getBoostedDamage(float damage) {
    const BrakkanHero* hero = BrakkanHero::instance();
    return (1.f + (hero ? hero->getDamageMultiplier() : 0.f)) * damage;
}
