#pragma once
// The gems the player owns and where they are inlaid. Three gem plans (formations) are independent
// loadouts of one collection: a gem gained joins the inventory of every plan, and a gem inlaid in
// a gear piece of plan k leaves inventory k only. Each gear piece of each plan has up to five
// inlay slots (0 = empty). Also: locked gems (stored), gems marked new (in memory, empty at every
// start), the random gem draws, and the value and description of a group of same-effect gems.
//
// Everything outside GemId is a gem number (see GemRecords.h). Lists hold numbers, so several
// entries may share one; removing takes the first entry with the number. Numbers read from storage
// that are not gems (damage) are dropped from inventories and read as empty slots, with a notice.
//
// Buffs follow the selected plan: whenever its inlays or the selected plan change, the gem buffs
// and the power point are rebuilt here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Helper/GameMode.h"
#include "Helper/GemRecords.h"
#include "Helper/GemValueHolder.h"
#include "Helper/GemGradeInfo.h"
#include "Helper/GemAsset.h"
#include "Records/PackageItem.h"
#include "Helper/StoreStartup.h"
#include "Kestrum/Utility/WeightedRandomizer.h"

class GemHelper {
public:
    static constexpr int32_t FORMATION_COUNT = 3;
    static constexpr int32_t SLOT_COUNT = 5;

    // ---- loading and plans ----
    // Loads (again) what is stored. The store also loads itself at its first use after a boot,
    // whoever comes first, so no order of use can read or save over gems not yet loaded.
    static void init();
    static int32_t currentFormationIndex() { return loaded(), currentFormationIndex_; }
    static const std::vector<int32_t>& listCurrentInventoryGem() {
        return loaded(), listInventoryGems_[static_cast<size_t>(currentFormationIndex_)];
    }
    static const std::array<std::vector<int32_t>, FORMATION_COUNT>& listInventoryGems() { return loaded(), listInventoryGems_; }
    static const std::vector<int32_t>& listLockedGem() { return loaded(), listLockedGem_; }
    static const std::vector<int32_t>& listNewGem() { return loaded(), listNewGem_; }
    // Selects a plan (0..2; others refused), saves, rebuilds the buffs and the power point.
    static void setFormationIndex(int32_t index);

    // ---- inventories ----
    // Adds one gem to one plan's inventory (sorted, highest number first); a new gem is marked new
    // when that inventory held none with its number, and counts once for the gem collection.
    static void addGemToInventory(int32_t inventoryIndex, int32_t gemId, bool isNewGem, bool alsoSave);
    // Every gem gained comes in this way: into the inventory of each plan, counted once when new;
    // saved once, at the end, when asked.
    static void addGemToAllInventories(int32_t gemId, bool isNewGem, bool alsoSave);
    static void addGemToCurrentInventory(int32_t gemId);
    static bool removeGemFromInventory(int32_t inventoryIndex, int32_t gemId, bool alsoSave);
    static bool removeGemFromCurrentInventory(int32_t gemId);
    static void saveInventory(int32_t inventoryIndex, const std::vector<int32_t>& list, bool alsoSave);

    // ---- inlays ----
    // A fresh copy of the stored slots (change it and write it back with setInlaidGemInGear).
    static std::vector<int32_t> getInlaidGemInGear(int32_t formationIndex, GearType gear);
    static std::vector<int32_t> getInlaidGemInGearCurrentFormation(GearType gear);
    static void setInlaidGemInGear(int32_t formationIndex, GearType gear, const std::vector<int32_t>& list);
    // The selected plan's slots, then the buffs and the power point.
    static void setInlaidGemInGearCurrentFormation(GearType gear, const std::vector<int32_t>& list);
    // Empties the first slot holding the gem; with returnToInventory the gem goes back to that
    // plan's inventory (marked new when that inventory holds none like it). A gem coming back was
    // already counted when it was gained, so it counts nothing now. False when not inlaid.
    static bool removeInlaidGemFromGear(int32_t formationIndex, GearType gear, int32_t gemId, bool returnToInventory);
    // The same in the selected plan, returning the gem; the caller rebuilds the buffs.
    static bool returnInlaidGemInGearCurrentFormation(GearType gear, int32_t gemId);
    // In the selected plan: the slot of `from` takes `to`, `to` leaves the inventory and `from`
    // comes back to it. Nothing happens when `from` is not inlaid in the gear.
    static void replaceInlaidGemInGear(GearType gear, int32_t from, int32_t to);
    // Inlays a gem of the current inventory into a gear of the selected plan, as the inlay window
    // does: a gear holds no two gems of one effect, a better gem of an inlaid effect replaces the
    // one there, a lesser or equal one is refused; else the first empty slot. False when refused.
    static bool inlayGemCurrentFormation(GearType gear, int32_t gemId);
    // The inlaid gems of the selected plan grouped by effect (gear order, slot order): the input
    // of the buff computation.
    static std::vector<std::vector<GemId>> getUniqueEffectInlaidGems();

    // ---- locked and new ----
    static void addToListLockedGem(int32_t gemId);
    static void removeFromListLockedGem(int32_t gemId);
    static bool isGemLocked(int32_t gemId);
    static void addToListNewGem(int32_t gemId);
    static void removeFromListNewGem(int32_t gemId);
    static bool isNewGem(int32_t gemId);

    // ---- combining ----
    // True when a plan other than the selected one lacks the gem in its inventory (it is inlaid there).
    static bool isAlreadyInlaidInOtherPlan(int32_t gemId);
    // Removes the gem from every plan: from its inventory, or else from the first gear holding it.
    static void deleteGemOnCombined(int32_t gemId);
    // Combines one group as the combine window does: a gem of the next grade with the first gem's
    // gear and a drawn effect replaces the group. Returns its number; 0 (nothing changed) for an
    // empty group, a Mythic first gem or a gem that is not owned.
    static int32_t combineGems(const std::vector<int32_t>& group);

    // ---- lookups and draws ----
    // The gem record of an effect (the full list: undroppable records included), or none.
    static const GemAsset* getGemAsset(GemEffect effect);
    static const GemGradeInfo* getGemGradeInfo(GemGrade grade);
    // "<gear> <grade>".
    static std::string buildGemName(const GemId& gemId);
    // A droppable gem of that grade (its gear drawn when the record fixes none); 0 when no record fits.
    static int32_t getRandomGemWithGrade(GemGrade grade);
    // A droppable effect that fits the gear and grade; None when no record fits.
    static GemEffect getRandomGemEffect(GemGrade grade, GearType gear);
    static PackageItem createItemGemReward(const WeightedRandomizer<GemGrade>& rate);
    static std::vector<PackageItem> getListGemReward(const WeightedRandomizer<GemGrade>& rate, int32_t count);

    // ---- values and descriptions ----
    // The value of a group of same-effect gems in a mode (the first gem names the effect).
    static float getGemValue(GameMode gameMode, const GemAsset* gemAsset, const std::vector<GemId>& sameEffectGems);
    static GemValueHolder getGemValueHolder(GameMode gameMode, const GemAsset* gemAsset, const std::vector<GemId>& sameEffectGems);
    // The localised description of a group with its value filled in.
    static std::string getGemDescription(GameMode gameMode, const std::vector<GemId>& sameEffectGemIds);

    // Keys of the stored values.
    static std::string inventoryKey(int32_t inventoryIndex);
    static std::string inlayKey(int32_t formationIndex, GearType gear);

private:
    static bool isPlan(int32_t index);
    static void insertGem(int32_t inventoryIndex, int32_t gemId, bool markNew);
    static std::vector<int32_t> loadGemList(const std::string& key, bool slots);
    static void reset();
    static void loaded() {
        StoreStartup::require("GemHelper");
        if (!loaded_) init();
    }

    static inline bool loaded_ = false;
    static inline std::array<std::vector<int32_t>, FORMATION_COUNT> listInventoryGems_;
    static inline int32_t currentFormationIndex_ = 0;
    static inline std::vector<int32_t> listLockedGem_;
    static inline std::vector<int32_t> listNewGem_;
};
