#pragma once
// What the store tests share: a recorder of the toasts the stores show.
#include <string>
#include <utility>
#include <vector>

#include "Helper/GameToast.h"

struct RecordedToast {
    std::string message;
    float lifeTime = 0;
};

// Records every toast while alive; the handler is removed again when it goes.
class ToastRecorder {
public:
    ToastRecorder() {
        GameToast::setHandler([this](const std::string& m, float t) { toasts.push_back({m, t}); });
    }
    ~ToastRecorder() { GameToast::setHandler(nullptr); }
    ToastRecorder(const ToastRecorder&) = delete;
    ToastRecorder& operator=(const ToastRecorder&) = delete;

    std::vector<RecordedToast> toasts;
};
