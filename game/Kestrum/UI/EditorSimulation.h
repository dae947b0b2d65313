#pragma once
// The switch that stands in for "running inside the authoring tool": with it on, SafeArea uses its
// simulated device's safe rectangle and OrientationTracker its simulated orientation. Off on a
// player's machine; tests turn it on. It returns to off at every engine shutdown.
class EditorSimulation {
public:
    static bool enabled();
    static void setEnabled(bool on);
};
