#include "Kestrum/UI/NotificationNode.h"

#include "Kestrum/UI/NotificationHolder.h"
#include "Kestrum/Utility/TExtension.h"

void NotificationNode::refreshNotification() {
    // A node listed below itself would refresh forever; the inner visit keeps the last result.
    if (refreshing_) return;
    refreshing_ = true;
    hasAlarm = false;
    NotificationHolder* holder = TExtension::GetInterface<NotificationHolder>(gameObject());
    const bool enabled = holder && holder->isNotificationEnabled();
    if (!holder || enabled) {
        // A copy: a sub node's refresh may add nodes to this one.
        const auto subNodes = listSubNode;
        for (const auto& ref : subNodes) {
            NotificationNode* sub = ref.get();
            if (!sub) continue;
            sub->refreshNotification();
            hasAlarm = hasAlarm || sub->hasNotification();
        }
    }
    if (enabled) {
        holder->refreshNotification();
        hasAlarm = holder->hasNotification() || hasAlarm;
    }
    if (engine::GameObject* dot = iconAlarm.get()) dot->setActive(hasAlarm);
    refreshing_ = false;
}

void NotificationNode::addSubNode(NotificationNode* node) { listSubNode.emplace_back(node); }
