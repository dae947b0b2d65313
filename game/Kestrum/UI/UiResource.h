#pragma once
// A balance on screen. The counter reads its store's balance (getValue), shows it shortened
// ("12.3K" from the threshold on), and redraws whenever it is enabled and whenever its store asks
// every counter of its kind to refresh. T is the concrete counter, so each kind has its own list of
// counters on screen (InstanceStack). A button on the counter's object is its tap.
//
// A concrete counter provides getValue, optionally onClick, and `static void connectStore()`, which
// points its store's counter refresh at refreshAll of its kind (done when a counter of the kind is
// first created).
#include <cstdint>
#include <string>

#include "Kestrum/UI/InstanceStack.h"
#include "Kestrum/Utility/Delegates.h"
#include "Kestrum/Utility/UiHelper.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

template <class T>
class UiResource : public InstanceStack<T> {
public:
    static constexpr int32_t DEFAULT_SHORTENING_THRESHOLD = 1000;

    engine::Ref<engine::Text> textValue;
    int32_t shorteningThreshold = DEFAULT_SHORTENING_THRESHOLD;

    void refresh() override { showAmount(valueGetter()()); }
    virtual int32_t getValue() = 0;
    virtual void onClick() {}

    // The balance as this counter reads it; empty once the counter is gone.
    TcGetter<int32_t> valueGetter() {
        engine::Ref<T> self(static_cast<T*>(this));
        return [self]() -> int32_t { return self ? self->getValue() : 0; };
    }
    void showAmount(int32_t amount) {
        if (engine::Text* text = textValue.get()) text->setText(UiHelper::shortenAmountLong(amount, "", shorteningThreshold));
    }

protected:
    void awake() override {
        connectOnce();
        if (auto* button = this->template getComponent<engine::Button>()) {
            engine::Ref<T> self(static_cast<T*>(this));
            button->onClick().add([self] {
                if (self) self->onClick();
            });
        }
    }

private:
    static void connectOnce() {
        static const bool connected = [] {
            T::connectStore();
            return true;
        }();
        (void)connected;
    }
};
