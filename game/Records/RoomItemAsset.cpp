/*
 * Overlays JSON members on an item record; absent ones keep the value the record already had,
 * since nothing is reset first.
 */
#include "Records/RoomItemAsset.h"

namespace {
template <class T>
void readOptional(const nlohmann::json& j, const char* key, T& out) {
    // Unlike mapjson::readOptional, this does not skip null, which throws for a string or number
    // field.
    if (j.contains(key)) j.at(key).get_to(out);
}
}  // namespace

void from_json(const nlohmann::json& j, RoomItemAsset& a) {
    readOptional(j, "displayName", a.displayName);
    readOptional(j, "nameSuffix", a.nameSuffix);
    readOptional(j, "preview", a.preview);
    readOptional(j, "priceGold", a.priceGold);
    readOptional(j, "priceEnergy", a.priceEnergy);
    readOptional(j, "effectValue", a.effectValue);
    readOptional(j, "preconditionType", a.preconditionType);
    readOptional(j, "preconditionLevel", a.preconditionLevel);
}
