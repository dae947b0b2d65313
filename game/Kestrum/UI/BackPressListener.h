#pragma once
// Something that answers the back key (a window, the home screen's main panel).
class BackPressListener {
public:
    virtual ~BackPressListener() = default;
    // True when the key was used and the listener is to be dropped from the handler's list; false
    // when the key is swallowed and the listener stays (older listeners are not asked).
    virtual bool onBackPress() = 0;
};
