// Objects' memory is kept by size and handed to the next object: blocks of different sizes must
// never overlap, a block may be freed on another thread than the one that took it, and a Ref to a
// destroyed object stays empty when a new object takes its place.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "support/Headless.h"

using namespace engine;

namespace {

struct Filled : Object {
    virtual unsigned char* bytes() = 0;
    virtual size_t size() const = 0;
    void fill(unsigned char v) { std::memset(bytes(), v, size()); }
    bool holds(unsigned char v) {
        for (size_t i = 0; i < size(); ++i)
            if (bytes()[i] != v) return false;
        return true;
    }
};

template <size_t N>
struct Sized final : Filled {
    unsigned char data[N];
    unsigned char* bytes() override { return data; }
    size_t size() const override { return N; }
};

// Sizes on both sides of the rounding steps, and past the largest kept block.
std::unique_ptr<Filled> make(size_t kind) {
    switch (kind % 9) {
        case 0: return std::make_unique<Sized<1>>();
        case 1: return std::make_unique<Sized<15>>();
        case 2: return std::make_unique<Sized<16>>();
        case 3: return std::make_unique<Sized<17>>();
        case 4: return std::make_unique<Sized<100>>();
        case 5: return std::make_unique<Sized<500>>();
        case 6: return std::make_unique<Sized<1000>>();
        case 7: return std::make_unique<Sized<1040>>();
        default: return std::make_unique<Sized<4000>>();
    }
}

}  // namespace

TEST(ObjectMemory, ObjectsOfEverySizeKeepTheirBytesThroughReuse) {
    std::vector<std::unique_ptr<Filled>> live;
    for (size_t round = 0; round < 4; ++round) {
        for (size_t i = 0; i < 300; ++i) {
            live.push_back(make(i + round));
            live.back()->fill(static_cast<unsigned char>(live.size()));
        }
        // Every other object goes, so the next round's objects take blocks between the living.
        std::vector<std::unique_ptr<Filled>> kept;
        for (size_t i = 0; i < live.size(); ++i) {
            ASSERT_TRUE(live[i]->holds(static_cast<unsigned char>(i + 1))) << "object " << i << " was overwritten";
            if (i % 2 == 0) kept.push_back(std::move(live[i]));
        }
        live = std::move(kept);
        for (size_t i = 0; i < live.size(); ++i) live[i]->fill(static_cast<unsigned char>(i + 1));
    }
}

TEST(ObjectMemory, ObjectsMayBeFreedOnAnotherThreadAndThreadsMayEndHoldingSpares) {
    std::vector<std::unique_ptr<Filled>> made;
    std::thread maker([&] {
        for (size_t i = 0; i < 500; ++i) made.push_back(make(i));
        // This thread's spare blocks go back to the heap when it ends.
        for (size_t i = 0; i < 200; ++i) make(i).reset();
    });
    maker.join();
    for (size_t i = 0; i < made.size(); ++i) made[i]->fill(static_cast<unsigned char>(i));
    std::thread freer([&] { made.clear(); });
    freer.join();
    // The main thread takes and gives its own blocks as before.
    for (size_t i = 0; i < 500; ++i) {
        auto o = make(i);
        o->fill(1);
        EXPECT_TRUE(o->holds(1));
    }
}

class ObjectMemoryWorldTest : public vessim::test::HeadlessTest {};

TEST_F(ObjectMemoryWorldTest, ARefToADestroyedObjectStaysEmptyWhenANewObjectTakesItsPlace) {
    for (int i = 0; i < 50; ++i) {
        GameObject* old = GameObject::create("old");
        const Ref<GameObject> oldRef(old);
        const Ref<Transform> oldTransform(old->transform());
        destroyImmediate(old);
        GameObject* fresh = GameObject::create("fresh");
        const Ref<GameObject> freshRef(fresh);
        EXPECT_FALSE(oldRef);
        EXPECT_FALSE(oldTransform);
        ASSERT_TRUE(freshRef);
        EXPECT_TRUE(fresh->isAlive());
        EXPECT_EQ(fresh->name(), "fresh");
        destroyImmediate(fresh);
        EXPECT_FALSE(freshRef);
    }
}
