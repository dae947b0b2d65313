#pragma once
// Asks a new player for a nickname: 3 to 20 letters or digits of any script, counted as the
// characters a reader sees (a letter with the marks written on it is one). A valid name is stored at once and the window closes; an invalid one shows the notice,
// which editing hides again. The back key does not close it.
#include <cstdint>
#include <string>
#include <string_view>

#include "Helper/NicknameRule.h"
#include "Kestrum/UI/Popup.h"
#include "engine/ui/InputField.h"

class PopupNickName : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupNickName";
    static constexpr int32_t MIN_LENGTH = NicknameRule::MIN_LENGTH;
    static constexpr int32_t MAX_LENGTH = NicknameRule::MAX_LENGTH;

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::GameObject> notiInvalid;

    void onClickButtonSave();
    void onInputValueChanged();
    bool onBackPress() override { return false; }

    // The name rule every stored name follows (NicknameRule).
    static bool isInputFieldValid(std::string_view text);

    static void registerTemplate();
    const char* typeName() const override { return "PopupNickName"; }

protected:
    void start() override;
};
