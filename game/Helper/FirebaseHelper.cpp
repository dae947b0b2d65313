/*
 * Opens the analytics log and keeps the result as the ready flag.
 */
#include "Helper/FirebaseHelper.h"

#include "Helper/AnalyticsLog.h"
#include "Helper/StaticReset.h"

void FirebaseHelper::init() {
    whenRestarted<FirebaseHelper>(&FirebaseHelper::reset);
    firebaseAvailable_ = AnalyticsLog::open();
}
