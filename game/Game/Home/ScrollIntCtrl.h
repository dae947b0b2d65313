#pragma once
// A horizontal list of equally wide items in which the item nearest the centre of the view is the
// current one. Items grow toward the centre (maxScale) and shrink away from it (minScale at one slot
// or more), the centred item is drawn on top, a released fling is boosted by `Speed` and then snaps
// exactly onto the nearest item with a small overshoot, and the list can be sent to an index with or
// without animation. T is the item component of the item template.
//
// Layout the list expects: the view (this object) and the content pivot at their left edge, the
// content anchored at the view's left, `mScrollChild` a child of the content at its left edge. The
// content is `scrollWidth` + the view's width wide, so scroll position 0 centres item 0 and 1
// centres the last item.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Kestrum/UI/ScrollRectBase.h"
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

template <class T>
struct ScrollData {
    float maxScale = 1.5f;
    float minScale = 1.f;
    engine::Ref<T> one;
    engine::Ref<engine::RectTransform> transform;
    int32_t index = 0;
    float normalize = 0;        // scroll position at which this item is centred
    float normalize_range = 0;  // scroll distance of one slot
    float scale = 0;            // last distance ratio: 0 centred .. 1 one slot or more away
    float scalex = 0;           // last scale applied

    ScrollData(int32_t idx, T* item) { Refresh(idx, item); }

    void Refresh(int32_t idx, T* item) {
        index = idx;
        one = item;
        transform = item ? engine::RectTransform::cast(item->transform()) : nullptr;
    }
    void Miss() {
        transform = nullptr;
        one = nullptr;
    }
    void SetFront() {
        if (engine::RectTransform* rt = transform.get()) rt->setAsLastSibling();
    }
    float UpdateScale(float normalizepos) {
        engine::RectTransform* rt = transform.get();
        if (!one || !rt) return 0.f;
        float a = 0.f;
        if (normalize_range > 0.f) a = std::clamp(std::fabs(normalize - normalizepos) / normalize_range, 0.f, 1.f);
        scale = a;
        scalex = maxScale - a * (maxScale - minScale);
        if (rt->localScale().x != scalex) rt->setLocalScale({scalex, scalex, scalex});
        return scalex;
    }
};

template <class T>
class ScrollIntCtrl : public ScrollRectBase {
public:
    // Below this change of horizontal velocity from one frame to the next, a fling has settled.
    static constexpr float SNAP_VELOCITY_CHANGE = 50.f;
    static constexpr float SNAP_OVERSHOOT = 10.f;
    static constexpr float SNAP_STEP_SECONDS = 0.2f;
    static constexpr float GOTO_SECONDS = 0.5f;

    engine::Ref<engine::RectTransform> mScrollChild;
    float Speed = 3;
    std::function<void(int32_t, T*)> OnUpdateOne;
    std::function<void(int32_t, T*)> OnUpdateSize;
    std::function<void(int32_t, T*)> OnScrollEnd;
    std::function<void()> OnBeginDragEvent;
    float maxScale = 1.5f;
    float minScale = 1.f;
    bool isInitialized = false;
    int32_t itemCount = 40;
    float scrollWidth = 0;
    float itemWidth = 0;
    float sidePadding = 0;
    float lastNormalizedPosition = 0;
    float lastVelocityX = 0;
    int32_t currentIndex = 0;
    std::vector<ScrollData<T>> listData;
    engine::Sequence snapSequence;
    int32_t targetIndex = 0;
    bool isSnapPending = false;

    // Only records made by a later Init take these.
    void SetScale(float min, float max) {
        minScale = min;
        maxScale = max;
    }

    // Builds `maxCount` items from the template at `itemTemplate` under mScrollChild; runs once.
    void Init(const std::string& itemTemplate, int32_t maxCount) {
        if (isInitialized) return;
        isInitialized = true;
        if (maxCount < 0) {
            engine::Log::error("ScrollIntCtrl '" + gameObject()->name() + "': a negative item count " +
                               std::to_string(maxCount) + " is taken as 0");
            maxCount = 0;
        }
        // The template's width is read from the first copy, which then serves as item 0.
        engine::GameObject* first = maxCount > 0 ? makeItem(itemTemplate) : nullptr;
        const engine::RectTransform* firstRect = first ? engine::RectTransform::cast(first->transform()) : nullptr;
        itemWidth = firstRect ? firstRect->rect().width : 0.f;

        setHorizontalNormalizedPosition(0);
        currentIndex = 0;
        setVelocity({0, 0});
        lastNormalizedPosition = -1;
        lastVelocityX = 0;
        listData.clear();

        itemCount = maxCount;
        scrollWidth = itemWidth * static_cast<float>(maxCount - 1);
        if (maxCount <= 1) scrollWidth = 0;
        if (engine::RectTransform* c = content())
            c->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, scrollWidth + 2.f * sidePadding);

        for (int32_t index = 0; index < maxCount; ++index) {
            ScrollData<T> data(index, nullptr);
            data.maxScale = maxScale;
            data.minScale = minScale;
            listData.push_back(data);
            engine::GameObject* copy = index == 0 ? first : makeItem(itemTemplate);
            T* item = copy ? copy->getComponent<T>() : nullptr;
            setItem(index, item);
            if (OnUpdateOne) OnUpdateOne(index, item);
        }
        updateScales();
        if (inRange(currentIndex) && OnScrollEnd) OnScrollEnd(currentIndex, listData[currentIndex].one.get());
    }

    void GotoInt(int32_t index, bool playanimation) {
        if (!inRange(index)) return;
        engine::RectTransform* c = content();
        if (!playanimation) {
            if (c) c->setLocalPosition({-listData[index].normalize * scrollWidth, 0, 0});
            currentIndex = index;
            updateScales();
            if (OnScrollEnd) OnScrollEnd(index, listData[index].one.get());
            return;
        }
        targetIndex = index;
        const float posx = inRange(currentIndex) ? -listData[currentIndex].normalize * scrollWidth : 0.f;
        if (c) c->setLocalPosition({posx, 0, 0});
        const float nextx = -listData[targetIndex].normalize * scrollWidth;
        const float starth = inRange(currentIndex) ? listData[currentIndex].normalize : 0.f;
        const float endh = listData[targetIndex].normalize;
        engine::Tween::localMoveX(c, nextx, GOTO_SECONDS)
            .setEase(engine::Ease::OutQuad)
            .setLink(gameObject())
            .onUpdate([this, posx, nextx, starth, endh] {
                engine::RectTransform* content = this->content();
                if (!content) return;
                lastNormalizedPosition = -1;
                const float progress =
                    nextx == posx ? 1.f : std::fabs((content->localPosition().x - posx) / (nextx - posx));
                setHorizontalNormalizedPosition(starth + (endh - starth) * progress);
                updateScales();
            })
            .onComplete([this] {
                currentIndex = targetIndex;
                if (OnScrollEnd && inRange(targetIndex)) OnScrollEnd(targetIndex, listData[targetIndex].one.get());
            });
    }

    T* getItem(int32_t index) const { return inRange(index) ? listData[index].one.get() : nullptr; }
    int32_t getCurrentIndex() const { return currentIndex; }
    void DeInit() {
        if (snapSequence) snapSequence.kill();
    }

    void updateScales() {
        const float p = horizontalNormalizedPosition();
        if (p == lastNormalizedPosition) return;
        lastNormalizedPosition = std::clamp(p, 0.f, 1.f);
        float best = 0;
        for (auto& data : listData) {
            const float s = data.UpdateScale(lastNormalizedPosition);
            if (s > best) {
                currentIndex = data.index;
                best = s;
            }
        }
        if (inRange(currentIndex)) {
            listData[currentIndex].SetFront();
            if (OnUpdateSize) OnUpdateSize(currentIndex, listData[currentIndex].one.get());
        }
    }

    const char* typeName() const override { return "ScrollIntCtrl"; }

protected:
    void awake() override {
        ScrollRectBase::awake();
        if (const engine::RectTransform* own = rectTransform()) sidePadding = own->rect().width * 0.5f;
        BeginDrag = [this](engine::PointerEventData&) { handleBeginDrag(); };
        Drag = [this](engine::PointerEventData&) { handleDrag(); };
        EndDrag = [this](engine::PointerEventData&) { handleEndDrag(); };
    }

    void update() override {
        ScrollRectBase::update();
        if (!isSnapPending) return;
        updateScales();
        checkSnap();
        lastVelocityX = velocity().x;
    }

    void CalcPageTarget() override {
        ScrollRectBase::CalcPageTarget();
        updateScales();
    }

private:
    bool inRange(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(listData.size()); }

    engine::GameObject* makeItem(const std::string& itemTemplate) {
        engine::RectTransform* parent = mScrollChild.get();
        return engine::Resources::instantiate(itemTemplate, parent ? parent->gameObject() : gameObject());
    }

    void setItem(int32_t index, T* item) {
        ScrollData<T>& data = listData[index];
        data.Refresh(index, item);
        if (engine::RectTransform* rt = data.transform.get())
            rt->setAnchoredPosition({itemWidth * static_cast<float>(index) + sidePadding, 0});
        if (itemCount > 1) {
            data.normalize = static_cast<float>(index) / static_cast<float>(itemCount - 1);
            data.normalize_range = scrollWidth > 0 ? itemWidth / scrollWidth : 0.f;
        } else if (itemCount == 1) {
            data.normalize = 0;
            data.normalize_range = 0;
        }
    }

    void handleBeginDrag() {
        if (OnBeginDragEvent) OnBeginDragEvent();
        isSnapPending = false;
    }
    void handleDrag() { updateScales(); }
    void handleEndDrag() {
        setVelocity(velocity() * Speed);
        isSnapPending = true;
    }

    void checkSnap() {
        if (std::fabs(velocity().x - lastVelocityX) >= SNAP_VELOCITY_CHANGE || !inRange(currentIndex)) return;
        const float oldPos = horizontalNormalizedPosition();
        setHorizontalNormalizedPosition(listData[currentIndex].normalize);
        const float newPos = horizontalNormalizedPosition();
        const float offset = (newPos - oldPos) * scrollWidth;
        engine::RectTransform* child = mScrollChild.get();
        if (child) child->setLocalPosition({offset, 0, 0});
        isSnapPending = false;
        // The content jumped; the items glide the rest of the way, pass the centre and settle.
        if (child) {
            snapSequence = engine::Tween::sequence()
                               .append(engine::Tween::localMoveX(child, offset > 0 ? -SNAP_OVERSHOOT : SNAP_OVERSHOOT,
                                                                 SNAP_STEP_SECONDS)
                                           .onUpdate([this] { updateScales(); }))
                               .append(engine::Tween::localMoveX(child, 0, SNAP_STEP_SECONDS)
                                           .onUpdate([this] { updateScales(); }))
                               .setLink(gameObject());
        }
        if (OnScrollEnd) OnScrollEnd(currentIndex, listData[currentIndex].one.get());
    }
};
