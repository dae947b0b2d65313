/*
 * Turns the mode's building record from JSON into shared, read-only item records, checks them and
 * stores them in the holder. from_json() tolerates missing fields by leaving an empty list or a
 * null pointer, so that validate() can report them by name. loadDefault() replaces the whole set
 * at once.
 */
#include "Game/TowerDefense/AssetHolderTd.h"

#include "Game/TowerDefense/TdConstants.h"
#include "Kestrum/Utility/ResourceLoader.h"

namespace {

template <class T>
std::vector<std::shared_ptr<const T>> readList(const nlohmann::json& j, const char* field) {
    std::vector<std::shared_ptr<const T>> out;
    // A missing field gives an empty list, which validate() reports; at() would throw here.
    if (!j.contains(field)) return out;
    for (const nlohmann::json& item : j.at(field)) out.push_back(std::make_shared<T>(item.get<T>()));
    return out;
}

TdRoomItemAssetPtr readOne(const nlohmann::json& j, const char* field) {
    if (!j.contains(field)) return nullptr;
    return std::make_shared<TdRoomItemAsset>(j.at(field).get<TdRoomItemAsset>());
}

}  // namespace

void from_json(const nlohmann::json& j, TdBuildingAssets& a) {
    a.listAssetDoor = readList<TdRoomItemAsset>(j, "listAssetDoor");
    a.listAssetBed = readList<TdRoomItemAsset>(j, "listAssetBed");
    a.listAssetTurret = readList<TdTurretAsset>(j, "listAssetTurret");
    a.listAssetEnergyTower = readList<TdRoomItemAsset>(j, "listAssetEnergyTower");
    a.assetRepairStation = readOne(j, "assetRepairStation");
    a.assetMineCopper = readOne(j, "assetMineCopper");
    a.assetMineSilver = readOne(j, "assetMineSilver");
    a.assetMineGold = readOne(j, "assetMineGold");
    a.assetMineDiamond = readOne(j, "assetMineDiamond");
    a.assetAtm = readOne(j, "assetAtm");
    a.assetRefrig = readOne(j, "assetRefrig");
    a.assetCompass = readOne(j, "assetCompass");
    a.assetHolyWater = readOne(j, "assetHolyWater");
    a.assetEBooster = readOne(j, "assetEBooster");
}

void TdBuildingAssets::validate(RecordCheck& check) const {
    // Generic over the list type, because turret records sit behind a different pointer type from
    // the other items.
    const auto list = [&](const auto& l, const char* field) {
        check.require(!l.empty(), field, "needs at least one level");
        for (size_t i = 0; i < l.size(); ++i) l[i]->validate(check, RecordCheck::item(field, i));
    };
    list(listAssetDoor, "listAssetDoor");
    list(listAssetBed, "listAssetBed");
    list(listAssetTurret, "listAssetTurret");
    list(listAssetEnergyTower, "listAssetEnergyTower");
    for (size_t i = 0; i < listAssetDoor.size(); ++i)
        check.requireAtLeast(listAssetDoor[i]->effectValue, 1, RecordCheck::item("listAssetDoor", i) + ".effectValue");
    // The strict bounds also turn away NaN, since every ordered comparison with it is false.
    for (size_t i = 0; i < listAssetTurret.size(); ++i) {
        const TurretStat& s = listAssetTurret[i]->stat;
        const std::string field = RecordCheck::item("listAssetTurret", i);
        check.require(s.attackSpeed > 0 && s.attackSpeed < 100, field + ".stat.attackSpeed", "must be above 0");
        check.require(s.range > 0 && s.range < 100, field + ".stat.range", "must be above 0");
    }
    // Pointers to the members keep each record beside its field name, so a failure is reported
    // under the JSON key it came from.
    const std::pair<const TdRoomItemAssetPtr*, const char*> ones[] = {
        {&assetRepairStation, "assetRepairStation"}, {&assetMineCopper, "assetMineCopper"},
        {&assetMineSilver, "assetMineSilver"},       {&assetMineGold, "assetMineGold"},
        {&assetMineDiamond, "assetMineDiamond"},     {&assetAtm, "assetAtm"},
        {&assetRefrig, "assetRefrig"},               {&assetCompass, "assetCompass"},
        {&assetHolyWater, "assetHolyWater"},         {&assetEBooster, "assetEBooster"},
    };
    // The result of require() guards the dereference: a null record is reported and its own
    // validate() is skipped.
    for (const auto& [asset, field] : ones)
        if (check.require(*asset != nullptr, field, "is missing")) (*asset)->validate(check, field);
}

void AssetHolderTd::loadDefault() {
    // The fallback also leaves the single records null, so readers must check for null as well as
    // for empty lists.
    assets = ResourceLoader::loadValid<TdBuildingAssets>(TdConstants::PATH_BUILDING_ASSETS).value_or(TdBuildingAssets{});
}
