#pragma once
// The citadel talent tree as a window, opened by the lobby's talent button.
#include <string_view>

#include "Game/Home/TalentTreeVessim.h"
#include "Kestrum/UI/Popup.h"

class PopupTalentVessim : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupTalentVessim";
    static PopupTalentVessim* instance() { return instance_.get(); }
    engine::Ref<TalentTreeVessim> tree;

    static void registerTemplate();
    void awake() override { instance_ = this; }
    const char* typeName() const override { return "PopupTalentVessim"; }

private:
    static inline engine::Ref<PopupTalentVessim> instance_;
};
