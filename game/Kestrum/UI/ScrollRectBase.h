#pragma once
// The game's scroll view. On top of the engine's view it relays drags, clicks and position changes
// to actions, eases its content to a position (`Goto`), and has a paging mode (`SetWhole`): the
// view rests on whole pages, a fast release turns the page, locked pages are skipped, and the page
// chosen at a release is reported. Paging is horizontal: the content is sized along x, a release
// reads the horizontal position and the x of the last drag step.
//
// Drags pass a gate: they are handled only while `bUseScrollEvent` and `UseDrag` allow it;
// otherwise the engine view does not see them either. The `...Internal` steps skip the gate, so
// another component (MainUIScrollRectInsideCtrl) can drive the view.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

class ScrollRectBase : public engine::ScrollRect, public engine::PointerClickHandler {
public:
    // Pages are settled when the remaining distance is below this many units of content.
    static constexpr float PAGE_SNAP_DISTANCE = 2.f;
    static constexpr float PAGE_EASE_RATE = 7.f;       // fraction of the distance per second
    static constexpr float GOTO_STEP = 0.2f;           // fraction of the distance per frame
    static constexpr float GOTO_STOP_DISTANCE = 3.f;

    std::function<void(engine::PointerEventData&)> BeginDrag;
    std::function<void(engine::PointerEventData&)> Drag;
    std::function<void(engine::PointerEventData&)> EndDrag;
    std::function<void()> OnClick;
    std::function<void(int32_t)> EndDragItem;
    std::function<void(engine::Vector2)> ValueChanged;

    float LastValueX = 0;
    bool UseWhole = false;
    bool AllowDrag = true;
    bool DragDisableForce = false;
    bool bUseScrollEvent = true;
    float SpeedCritical = 20;
    float Whole_PerOne = 0;
    int32_t Whole_Count = 0;
    float AllWidth = 0;
    bool Dragging = false;
    bool PageSettled = false;
    bool PageReached = false;
    float LastDragDeltaX = 0;
    int32_t CurrentPage = 0;
    float PageTarget = 0;
    std::function<void()> OnPageFinish;
    std::optional<std::vector<bool>> PageLocks;
    bool GotoActive = false;
    float GotoTarget = 0;
    float GotoCurrent = 0;

    void SetWhole(engine::RectTransform* cellMatch, int32_t count);
    void SetPage(int32_t page, bool animate, std::function<void()> onFinish);
    void SetLocks(std::vector<bool> locks);
    void Goto(float value, bool playanimation);
    bool UseDrag() const { return DragDisableForce ? false : AllowDrag; }
    void setUseDrag(bool use);
    // Drops every listener of the view's value-changed event (this view's own relay included).
    void RemoveAllListeners();

    void OnBeginDragInternal(engine::PointerEventData& e);
    void OnDragInternal(engine::PointerEventData& e);
    void OnEndDragInternal(engine::PointerEventData& e);

    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;
    void onPointerClick(engine::PointerEventData& e) override;

    // Exposed for the paging tables of the tests and the lobby's own page choice.
    int32_t GetPageAtPosition() const;
    int32_t FindNextUnlockedPage(int32_t page, bool backward) const;
    bool isPageLocked(int32_t page) const;

    const char* typeName() const override { return "ScrollRectBase"; }

protected:
    void awake() override;
    void onEnable() override {}
    void onDisable() override {}
    void update() override;
    virtual void CalcPageTarget();

private:
    bool dragGateOpen() const { return bUseScrollEvent && !DragDisableForce && AllowDrag; }
    void OnScrollValueChanged(engine::Vector2 position);
    void ChoosePageOnRelease();
    void UpdatePageSettle();
    void UpdateGoto();
    bool settleAxis(bool horizontalAxis);
};
