#pragma once
// The workshop's dialog that confirms finishing an upgrade now, for its diamond price.
#include <cstdint>
#include <functional>
#include <string_view>

#include "Kestrum/UI/Dialog.h"
#include "engine/ui/Text.h"

class DialogConfirmAccelerateUpgrade : public Dialog {
public:
    static constexpr std::string_view TYPE_NAME = "DialogConfirmAccelerateUpgrade";
    engine::Ref<engine::Text> textAmount;

    DialogConfirmAccelerateUpgrade* setTextAmount(int32_t amount);
    static void registerTemplate();
    const char* typeName() const override { return "DialogConfirmAccelerateUpgrade"; }
};
