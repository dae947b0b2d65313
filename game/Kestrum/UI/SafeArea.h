#pragma once
// Keeps a panel inside the screen's safe area (clear of notches, rounded corners and system bars) by
// setting its anchors to the safe rectangle. It applies one frame after it is created and once more
// a second later, each time only when the safe area, the screen size or the orientation changed;
// later changes are not followed. Under EditorSimulation a device's safe rectangle can be simulated.
#include <array>
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

enum class SimDevice : int32_t { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

class SafeArea : public engine::Behaviour {
public:
    // Normalized safe rectangles (fractions of the screen): [0] portrait, [1] landscape.
    using NormalizedRects = std::array<engine::Rect, 2>;

    SimDevice Sim = SimDevice::None;
    NormalizedRects NSA_iPhoneX{engine::Rect{0.f, 102.f / 2436.f, 1.f, 2202.f / 2436.f},
                                engine::Rect{132.f / 2436.f, 63.f / 1125.f, 2172.f / 2436.f, 1062.f / 1125.f}};
    NormalizedRects NSA_iPhoneXsMax{engine::Rect{0.f, 102.f / 2688.f, 1.f, 2454.f / 2688.f},
                                    engine::Rect{132.f / 2688.f, 63.f / 1242.f, 2424.f / 2688.f, 1179.f / 1242.f}};
    NormalizedRects NSA_Pixel3XL_LSL{engine::Rect{0.f, 0.f, 1.f, 2789.f / 2960.f},
                                     engine::Rect{0.f, 0.f, 2789.f / 2960.f, 1.f}};
    NormalizedRects NSA_Pixel3XL_LSR{engine::Rect{0.f, 0.f, 1.f, 2789.f / 2960.f},
                                     engine::Rect{171.f / 2960.f, 0.f, 2789.f / 2960.f, 1.f}};
    bool ConformX = true;
    bool left = true;
    bool right = true;
    bool ConformY = true;
    bool top = true;
    bool bottom = true;
    engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::AutoRotation;
    engine::Rect LastSafeArea{0, 0, 0, 0};
    std::array<int32_t, 2> LastScreenSize{0, 0};
    bool Logging = false;
    engine::Ref<engine::RectTransform> Panel;

    // The safe rectangle in pixels.
    engine::Rect GetSafeArea() const;
    void Refresh();
    void ApplySafeArea(engine::Rect r);

    const char* typeName() const override { return "SafeArea"; }

protected:
    void awake() override;

private:
    engine::Routine refreshRoutine();
    const NormalizedRects* simulatedRects() const;
};
