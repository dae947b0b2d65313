#pragma once
// The templates of the floating feedback of the modes (collected amounts, damage and heal numbers,
// the wall's number, scores, hit points, praise badges), the world bars, and the novice guide's
// hint box. The modes pool or place copies of them. The wall's number and the guide belong to one
// mode each: the day and the night register those two with their own templates.
#include <string_view>

namespace FeedbackTemplates {

inline constexpr std::string_view PATH_COLLECTING_GOLD = "Float/CollectingGold";
inline constexpr std::string_view PATH_COLLECTING_ENERGY = "Float/CollectingEnergy";
inline constexpr std::string_view PATH_DAMAGE = "Float/Damage";
inline constexpr std::string_view PATH_HEAL = "Float/Heal";
inline constexpr std::string_view PATH_MISS = "Float/Miss";
inline constexpr std::string_view PATH_DAMAGE_WALL = "Float/DamageWall";
inline constexpr std::string_view PATH_SCORE = "Float/Score";
inline constexpr std::string_view PATH_HP = "Float/Hp";
inline constexpr std::string_view PATH_WOW = "Fx/Wow";
inline constexpr std::string_view PATH_WOW_COMBO = "Fx/WowCombo";
inline constexpr std::string_view PATH_HP_BAR = "World/HpBarNc";
inline constexpr std::string_view PATH_PROGRESS_BAR = "World/ProgressBar";
inline constexpr std::string_view PATH_NOVICE_GUIDE = "UI/NoviceGuide";

// The animation of the damage and heal numbers, and how long a number lives.
inline constexpr std::string_view PATH_ANIMATOR_FLOAT_DAMAGE = "ui/anim/float_damage";
inline constexpr float FLOAT_DAMAGE_LIFE = 0.8f;

// The shared ones; once per process, a second call does nothing.
void registerAll();

}  // namespace FeedbackTemplates
