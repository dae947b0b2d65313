#pragma once
// Magic book points (the currency store: balance, set, add, try-to-consume with the toast), and
// the magic book that levels up the hero skills of the day mode. Each skill has a book level and
// its own stock of magic runes (both stored per skill, 0 at first); a level-up costs gold and runes
// of that skill, and book levels unlock the skill's enhancements. The book also computes, for each
// stat of a skill, what the skill directors apply in a run and the windows show: the base value,
// the bonus of the book levels, the gem part and the shared bonus.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Records/SkillAsset/SkillAsset.h"
#include "Helper/ResourceHelper.h"
#include "Helper/NamedResourceHelper.h"
#include "Helper/EnhancementStatDetail.h"

class MagicBookHelper final : public NamedResourceHelper<MagicBookHelper> {
public:
    static constexpr std::string_view TYPE_NAME = "MagicBookHelper";
    static constexpr std::string_view DISPLAY_NAME = HelperText::NAME_MAGIC_BOOK;

    // ---- the book ----
    // Enhancement i of a skill unlocks at book level entry i.
    static constexpr std::array<int32_t, 9> enhancementUnlockLevels{1, 5, 9, 13, 17, 21, 25, 29, 32};

    static int32_t getMagicBookLevel(HeroSkillId skillId);
    // Stores and saves; a negative level is refused. No event: the windows post OnMagicBookLevelUpdated.
    static void setMagicBookLevel(HeroSkillId skillId, int32_t level);
    static void increaseMagicBookLevel(HeroSkillId skillId);
    static int32_t getMagicRune(HeroSkillId skillId);
    // Stores and, with alsoSave, saves. A purchase passes false and lets the save of what it bought
    // write both, so the payment never reaches the disk without the purchase.
    static void setMagicRune(HeroSkillId skillId, int32_t value, bool alsoSave = true);
    // Adds a signed amount of runes (saturating at the 32-bit limits).
    static void updateMagicRune(HeroSkillId skillId, int32_t amount, bool alsoSave = true);

    // The price of the step from `level` to `level + 1`: the sum over n = 0..level of
    // unit x (n / 5 + 1), unit 500 in gold and 75 in runes (a negative level prices as level 0).
    static int32_t getLevelUpPriceGold(int32_t level);
    static int32_t getLevelUpPriceRune(int32_t level);
    static bool isSkillUnlocked(const SkillUpgradeAsset& upgradeAsset, HeroSkillId skillId);
    // The formatted level; the stored one when `level` is negative.
    static std::string getTextLevel(HeroSkillId skillId, int32_t level);
    // The name a player reads for a skill: its localised display name, else its id.
    static std::string getSkillName(const SkillAsset& skill);
    static std::string getStatTypeLabel(SkillStatType statType);
    static std::string statValueToString(float value);
    // The stat at a book level (the stored one when `level` is negative).
    static EnhancementStatDetail getStatValue(const SkillAsset& skillAsset, SkillStatType statType, int32_t level);

    static std::string levelKey(HeroSkillId skillId);
    static std::string runeKey(HeroSkillId skillId);

private:
    static void fillGemBuff(EnhancementStatDetail& detail, HeroSkillId skillId, SkillStatType statType);
};
