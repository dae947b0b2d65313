/*
 * Converts reward entries to and from JSON, leaving out members that carry no information.
 */
#include "Records/PackageItem.h"

void to_json(nlohmann::json& j, const PackageItem& item) {
    j = {{"rewardType", item.rewardType}, {"amount", item.amount}};
    // The range is written only for random entries, where it is used.
    if (item.randomAmount) {
        j["randomAmount"] = true;
        j["rangedAmount"] = item.rangedAmount;
    }
    if (item.itemId != 0) j["itemId"] = item.itemId;
}

void from_json(const nlohmann::json& j, PackageItem& item) {
    // Reset first, so that a reused item keeps no old type or range.
    item = PackageItem();
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a reward entry is an object", &j);
    if (j.contains("rewardType")) j.at("rewardType").get_to(item.rewardType);
    item.randomAmount = j.value("randomAmount", false);
    item.amount = j.value("amount", 0);
    if (j.contains("rangedAmount")) j.at("rangedAmount").get_to(item.rangedAmount);
    item.itemId = j.value("itemId", 0);
}
