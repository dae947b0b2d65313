#include "Game/Home/ItemValuePack.h"

#include "Game/Home/ShopWindows.h"
#include "Helper/DateTimeHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "engine/ui/Button.h"

void ItemValuePack::awake() {
    if (auto* button = getComponent<engine::Button>()) {
        engine::Ref<ItemValuePack> self(this);
        button->onClick().add([self] {
            if (self) self->onClick();
        });
    }
}

void ItemValuePack::onClick() { ShopWindows::showPopupValuePack(); }

bool ItemValuePack::hasNotification() {
    return ProductPackageHelper::getLastDayPurchasedPackage(PackageType::ValuePack1) < DateTimeHelper::getNowDateInt();
}
