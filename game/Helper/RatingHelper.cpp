/*
 * Decides whether the rating may be asked for from two values in memory, which init loads from the
 * preferences and the setters change together with their stored copies. Before init the defaults
 * permit a request, so init has to run first.
 */
#include "Helper/RatingHelper.h"

#include <string>

#include "Helper/HomeFeatureConstants.h"
#include "Helper/StaticReset.h"
#include "Helper/StoredValue.h"
#include "engine/core/Clock.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY_LAST_DAY(HomeFeatureText::KEY_RATING_LAST_DAY);
const std::string KEY_RATED(HomeFeatureText::KEY_RATING_RATED);
}  // namespace

void RatingHelper::reset() {
    lastDayRequestRating_ = 0;
    alreadyRated_ = false;
}

void RatingHelper::init() {
    whenRestarted<RatingHelper>(&reset);
    lastDayRequestRating_ = storedCount(KEY_LAST_DAY);
    alreadyRated_ = engine::Prefs::getInt(KEY_RATED, 0) > 0;
}

bool RatingHelper::canRequestRating() {
    if (alreadyRated_) return false;
    // Days of the month start at 1, so the 0 that reset leaves equals no day and permits a
    // request.
    return engine::Clock::nowLocal().day != lastDayRequestRating_;
}

void RatingHelper::setRated() {
    whenRestarted<RatingHelper>(&reset);
    alreadyRated_ = true;
    engine::Prefs::setInt(KEY_RATED, 1);
    engine::Prefs::save();
}

void RatingHelper::setDayRequestRating() {
    whenRestarted<RatingHelper>(&reset);
    lastDayRequestRating_ = engine::Clock::nowLocal().day;
    engine::Prefs::setInt(KEY_LAST_DAY, lastDayRequestRating_);
}
