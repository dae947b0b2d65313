/*
 * Keeps the check in a function-local static built on first use, so installing it doesn't depend
 * on static initialization order across files.
 */
#include "Meta/MetaServices.h"

#include <utility>

namespace {

std::function<bool()>& runControllerCheck() {
    static std::function<bool()> check;
    return check;
}

}  // namespace

void MetaServices::setRunControllerCheck(std::function<bool()> check) { runControllerCheck() = std::move(check); }

bool MetaServices::isRunControllerAlive() { return runControllerCheck() && runControllerCheck()(); }

void MetaServices::clear() { runControllerCheck() = nullptr; }
