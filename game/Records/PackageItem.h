#pragma once
// One reward entry of a package, a chest, a pass level or an achievement: what kind, how much (a
// fixed amount, or a range drawn each time the entry is expanded) and, for magic runes and single
// gems, which skill or gem. Authored as {"rewardType": "Gold", "amount": 300}; missing fields keep
// their defaults.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Records/PackageRewardType.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Kestrum/Utility/MinMax.h"
#include "Kestrum/Utility/MinMaxInt.h"

class PackageItem {
public:
    PackageRewardType rewardType = PackageRewardType::Gold;
    bool randomAmount = false;
    int32_t amount = 0;
    MinMaxInt rangedAmount;
    int32_t itemId = 0;  // the skill of MagicRune, the gem of GemCommon..GemMythic, else 0

    PackageItem() = default;
    PackageItem(PackageRewardType type, int32_t fixedAmount, int32_t id = 0)
        : rewardType(type), amount(fixedAmount), itemId(id) {}

    void addAmount(int32_t more) { amount = saturatingAdd(amount, more); }
    PackageItem clone() const { return *this; }

    bool operator==(const PackageItem& o) const {
        return rewardType == o.rewardType && randomAmount == o.randomAmount && amount == o.amount &&
               rangedAmount.min == o.rangedAmount.min && rangedAmount.max == o.rangedAmount.max && itemId == o.itemId;
    }
};

void to_json(nlohmann::json& j, const PackageItem& item);
void from_json(const nlohmann::json& j, PackageItem& item);
