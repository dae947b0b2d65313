#include "App/GameContent.h"

#include "engine/core/Core.h"

namespace vessim {
namespace {

// Until the game's own first scene exists, the program starts in a small scene that counts the
// runs on this data directory, so that saving and loading can be seen from outside.
class RunCounter : public engine::Behaviour {
public:
    const char* typeName() const override { return "RunCounter"; }
    void start() override {
        const int runs = engine::Prefs::getInt("demo.runs", 0) + 1;
        engine::Prefs::setInt("demo.runs", runs);
        engine::Log::info("run " + std::to_string(runs) + " on this data directory");
    }
};

}  // namespace

void registerGameContent() {
    engine::SceneManager::registerScene("Demo", [] {
        auto* root = engine::GameObject::create("Demo");
        root->addComponent<RunCounter>();
    });
}

std::string firstSceneName() { return "Demo"; }

}  // namespace vessim
