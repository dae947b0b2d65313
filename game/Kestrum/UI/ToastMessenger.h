#pragma once
// Lets a template show a toast from a button event, without code of its own.
#include <string>

#include "engine/core/Core.h"

class ToastMessenger : public engine::Behaviour {
public:
    // The message for 1.5 s on the global toast; nothing when there is no global canvas.
    void showToast(const std::string& message);
    const char* typeName() const override { return "ToastMessenger"; }
};
