/*
 * Makes the tile's button open the value pack window, and works out the red dot by comparing the
 * last purchase day with today.
 */
#include "Game/Home/ItemValuePack.h"

#include "Helper/DateTimeHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "engine/ui/Button.h"

void ItemValuePack::awake() {
    if (auto* button = getComponent<engine::Button>()) {
        engine::Ref<ItemValuePack> self(this);
        button->onClick().add([self] {
            if (self) self->onClick();
        });
    }
}

void ItemValuePack::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupValuePack();
}

bool ItemValuePack::hasNotification() {
    // Days are compared, not times: a purchase made today compares equal, which turns the dot off.
    return ProductPackageHelper::getLastDayPurchasedPackage(PackageType::ValuePack1) < DateTimeHelper::getNowDateInt();
}
