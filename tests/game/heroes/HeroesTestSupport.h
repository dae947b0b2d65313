#pragma once
// What the hero and monster card tests share: the window fixture of the home-screen windows with a
// small database of heroes (one free, one sign-in, diamond heroes of 200 and 500) and the three
// reapers authored as ids 1 to 3.
#include <optional>
#include <string>

#include "Records/SoulReaperAsset.h"
#include "Helper/Currency.h"
#include "Helper/HeroAsset.h"
#include "game/popups/PopupsTestSupport.h"

namespace herotest {

inline HeroAsset hero(int32_t id, std::optional<Currency> price) {
    HeroAsset h;
    h.id = id;
    h.displayName = "Hero" + std::to_string(id);
    h.currency = price;
    h.descriptionDay = "Day text " + std::to_string(id);
    h.descriptionNight = "Night text " + std::to_string(id);
    return h;
}

inline SoulReaperAsset reaper(int32_t id) {
    SoulReaperAsset r;
    r.id = id;
    r.displayName = "Reaper" + std::to_string(id);
    r.description = "About reaper " + std::to_string(id);
    return r;
}

// List order: 1 (200 diamonds), 5 (free, owned from the start), 7 (sign-in), 3 (500 diamonds).
inline void fillHeroesAndReapers(PersistenceAsset& db) {
    db.listHero = {hero(1, Currency::diamond(200)), hero(5, std::nullopt), hero(7, Currency{CurrencyType::SignIn, 7}),
                   hero(3, Currency::diamond(500))};
    db.listSoulReaper = {reaper(1), reaper(2), reaper(3)};
}

class CardsTest : public popuptest::PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        fillHeroesAndReapers(*database);
    }
};

}  // namespace herotest
