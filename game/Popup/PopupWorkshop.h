#pragma once
// The workshop windows: the workshop itself (a panel that holds the three machine tiles), the
// upgrade window that sets a machine's level against the next one and takes the diamonds, and the
// dialog that confirms paying diamonds to finish a running upgrade at once.
#include <cstdint>
#include <functional>
#include <string_view>

#include "Records/PackageRewardType.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/UI/Dialog.h"
#include "Kestrum/UI/Popup.h"
#include "Popup/DialogConfirmAccelerateUpgrade.h"
#include "Popup/PopupWorkshopUpgrade.h"
#include "engine/ui/Text.h"

class PopupWorkshop : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupWorkshop";
    static void registerTemplate();
    const char* typeName() const override { return "PopupWorkshop"; }
};
