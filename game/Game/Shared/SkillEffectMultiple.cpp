/*
 * Moves the two clock getters in; the other members keep their header defaults.
 */
#include "Game/Shared/SkillEffectMultiple.h"

#include <utility>

SkillEffectMultiple::SkillEffectMultiple(TcGetter<float> timeGetter, TcGetter<float> deltaTimeGetter)
    : timeGetter_(std::move(timeGetter)), deltaTimeGetter_(std::move(deltaTimeGetter)) {}
