// Window queues: queued windows open one after the other, each when the one before has closed.
#include <gtest/gtest.h>

#include "Meta/IngamePopupQueueMeta.h"
#include "Meta/PopupQueueMeta.h"
#include "UiTestSupport.h"

using namespace uitest;

namespace {

class PopupQueueTest : public UiTest {
protected:
    // A step that opens window T and completes when it has closed.
    template <class T>
    std::shared_ptr<AsyncRunner> windowStep() {
        return std::make_shared<AsyncRunner>([this](std::function<void()> onComplete) {
            if (T* window = open<T>()) window->setOnClosedListener(std::move(onComplete));
        });
    }
    template <class T>
    bool isOpen() const {
        return global->isAlreadyShown<T>();
    }
};

TEST_F(PopupQueueTest, QueuedWindowsOpenOneAfterTheOtherAndTheLastCompletionRunsOnce) {
    auto* queue = engine::GameObject::create("queue")->addComponent<PopupQueueMeta>();
    frames(1);
    ASSERT_EQ(PopupQueueMeta::instance(), queue);
    int firstCompletion = 0, completion = 0;
    queue->setOnComplete([&] { ++firstCompletion; });
    queue->setOnComplete([&] { ++completion; });  // replaces the first
    queue->addToQueue(windowStep<PopupDemoA>());
    queue->addToQueue(windowStep<PopupDemoB>());
    EXPECT_TRUE(isOpen<PopupDemoA>());
    EXPECT_FALSE(isOpen<PopupDemoB>());

    seconds(3.f);  // nothing moves while A stays open
    EXPECT_FALSE(isOpen<PopupDemoB>());

    open<PopupDemoA>()->Close();
    frames(10);
    EXPECT_FALSE(isOpen<PopupDemoB>());  // not before A's close sequence has ended
    seconds(0.3f);
    EXPECT_FALSE(isOpen<PopupDemoA>());
    EXPECT_TRUE(isOpen<PopupDemoB>());
    EXPECT_EQ(completion, 0);

    open<PopupDemoB>()->Close();
    seconds(0.5f);
    EXPECT_EQ(completion, 1);
    EXPECT_EQ(firstCompletion, 0);
    EXPECT_FALSE(blockerShown());
}

TEST_F(PopupQueueTest, TheNewestQueueIsTheInstanceAndItIsGoneWithItsScene) {
    engine::GameObject::create("old")->addComponent<PopupQueueMeta>();
    auto* newer = engine::GameObject::create("new")->addComponent<PopupQueueMeta>();
    auto* ingame = engine::GameObject::create("ingame")->addComponent<IngamePopupQueueMeta>();
    frames(1);
    EXPECT_EQ(PopupQueueMeta::instance(), newer);
    EXPECT_EQ(IngamePopupQueueMeta::instance(), ingame);
    ingame->addToQueue(windowStep<PopupDemoA>());
    EXPECT_TRUE(isOpen<PopupDemoA>());

    engine::destroy(newer->gameObject());
    frames(1);
    EXPECT_EQ(PopupQueueMeta::instance(), nullptr);
}

}  // namespace
