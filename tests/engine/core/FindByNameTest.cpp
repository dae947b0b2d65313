// Finding an object by its name: the oldest live, active object of exactly that name, whatever
// else shares the name or the world.
#include <gtest/gtest.h>

#include "support/Headless.h"

using namespace engine;

namespace {
class FindByNameTest : public vessim::test::HeadlessTest {};
}  // namespace

TEST_F(FindByNameTest, TheOldestLiveActiveObjectOfExactlyThatNameIsFound) {
    GameObject* hiddenParent = GameObject::create("parent");
    GameObject* underHidden = GameObject::create("Popup", hiddenParent);
    hiddenParent->setActive(false);
    GameObject* inactive = GameObject::create("Popup");
    inactive->setActive(false);
    GameObject* dying = GameObject::create("Popup");
    for (const char* other : {"Popu", "Popup2", "popup", "PopupX"}) GameObject::create(other);
    EXPECT_EQ(GameObject::find("Popup"), dying);  // the only active one, not yet destroyed
    destroy(dying);
    EXPECT_EQ(GameObject::find("Popup"), nullptr) << "a destroyed object is passed over at once";

    GameObject* older = GameObject::create("Popup");
    GameObject* newer = GameObject::create("Popup");
    EXPECT_EQ(GameObject::find("Popup"), older);
    older->setActive(false);
    EXPECT_EQ(GameObject::find("Popup"), newer);
    hiddenParent->setActive(true);
    EXPECT_EQ(GameObject::find("Popup"), underHidden) << "the oldest again once its parent shows";
    frames(1);
    EXPECT_EQ(GameObject::find("Popup"), underHidden);
    EXPECT_EQ(GameObject::find(""), nullptr);
    EXPECT_EQ(GameObject::find("Popup "), nullptr);
    (void)inactive;
}
