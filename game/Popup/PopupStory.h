#pragma once
// The intro story of the very first start: panel after panel, each next tap files the panel's
// picture into a strip at the top and shows the next one; after the last, the start button leads
// straight into the first night with the first hero. The back key does not close it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Kestrum/UI/Popup.h"
#include "Popup/UiStory.h"

struct StoryPanelRecord {
    std::string text;
    std::string picture;  // sprite name
};

class PopupStory : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupStory";
    static constexpr std::string_view PATH_PANELS = "Home/story";
    static constexpr float PICTURE_DELAY = 0.2f;
    static constexpr float PICTURE_SPEED = 2.5f;  // world units per second
    static constexpr int32_t FIRST_HERO_ID = 1;

    engine::Ref<engine::GameObject> buttonStart;
    engine::Ref<engine::Transform> container;
    std::vector<engine::Ref<UiStory>> listUiStory;
    int32_t currentIndex = 0;

    void onClickButtonNextStory();
    void onClickButtonStart();
    bool onBackPress() override { return false; }

    // The authored panels (assets/Home/story.json); a built-in story when the file is missing or bad.
    static std::vector<StoryPanelRecord> loadPanels();
    static void registerTemplate();
    const char* typeName() const override { return "PopupStory"; }

protected:
    void start() override;

private:
    bool moving_ = false;
    bool starting_ = false;
};
