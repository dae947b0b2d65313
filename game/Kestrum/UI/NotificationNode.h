#pragma once
// A node of the red-dot tree. A refresh walks the tree depth first: a node has a dot when one of
// its sub nodes has one or its own holder (a NotificationHolder on the same object) has a
// notification. A node whose holder does not take part shows no dot and leaves its sub nodes
// alone, so they keep what they showed.
#include <vector>

#include "engine/core/Core.h"

class NotificationNode : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> iconAlarm;  // the red dot, or none
    std::vector<engine::Ref<NotificationNode>> listSubNode;

    void refreshNotification();
    // The result of the last refresh.
    bool hasNotification() const { return hasAlarm; }
    void addSubNode(NotificationNode* node);

    const char* typeName() const override { return "NotificationNode"; }

private:
    bool hasAlarm = false;
    bool refreshing_ = false;
};
