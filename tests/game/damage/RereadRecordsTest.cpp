// Records read again at every boot come from a shared parse of the file: a reread must give what
// the file holds now (changed, damaged, restored), never the document an earlier boot kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Brakkan/SvvConstants.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Game/Night/AssetHolderVc.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "game/damage/FileText.h"
#include "support/Headless.h"

namespace fs = std::filesystem;

namespace {

using vessim::test::readAll;
using vessim::test::writeAll;

// Gives a test one authored file that it may overwrite, under an asset root that remains in force
// across restarts.
class RereadRecordsTest : public vessim::test::HeadlessTest {
protected:
    // A small asset root of the test's own holding `relative` as shipped; every boot uses it.
    fs::path privateRoot(const fs::path& relative) {
        // Read before the root is changed below, because it is where the shipped file is copied
        // from.
        const fs::path shipped = engine::Resources::assetRoot();
        root_ = h.dataDir() / "assets";
        fs::create_directories((root_ / relative).parent_path());
        fs::copy_file(shipped / relative, root_ / relative, fs::copy_options::overwrite_existing);
        // A boot sets the asset root from its configuration, so the hook puts the private one back
        // each time. The line after it does the same for the run already going, which has had its
        // boot.
        h.onBoot = [this] { engine::Resources::setAssetRoot(root_); };
        engine::Resources::setAssetRoot(root_);
        return root_ / relative;
    }

private:
    fs::path root_;
};

// One step of a reread: what the file holds, and what the reader must then see.
struct Step {
    const char* name;
    std::function<std::string(const std::string& shipped)> text;
    // Run after the restart; it holds the checks, since a step may expect a value or expect that
    // nothing could be read.
    std::function<void()> expect;
};

TEST_F(RereadRecordsTest, TheSoundManifestReadAfterARestartIsTheFilesCurrentBytes) {
    const fs::path file = privateRoot("sounds.json");
    const std::string shipped = readAll(file);
    // Starts from the shipped text on each call, so the result differs from it in the one length
    // and changes never add up.
    const auto lengthWith = [&shipped](float length) {
        nlohmann::json doc = nlohmann::json::parse(shipped);
        doc["buttonClick"]["length"] = length;
        return doc.dump();
    };
    // What the reader itself gives for the untouched file, before the first restart; the shipped
    // and restored steps must come back to it.
    const float shippedLength = engine::AudioClip::find("buttonClick")->length;
    const auto lengthIs = [](float expected) {
        const auto clip = engine::AudioClip::find("buttonClick");
        ASSERT_TRUE(clip);
        EXPECT_FLOAT_EQ(clip->length, expected);
    };
    // The order matters: each text follows a different one, so a document kept from the boot
    // before would give the wrong length. After the cut the clip must be missing, not remembered
    // from the longer version.
    const Step steps[] = {
        {"shipped", [](const std::string& s) { return s; }, [&] { lengthIs(shippedLength); }},
        {"one clip longer", [&](const std::string&) { return lengthWith(1.5f); }, [&] { lengthIs(1.5f); }},
        {"cut short", [](const std::string& s) { return s.substr(0, s.size() / 2); },
         [] { EXPECT_FALSE(engine::AudioClip::find("buttonClick")); }},
        {"restored", [](const std::string& s) { return s; }, [&] { lengthIs(shippedLength); }},
        {"the same length change again", [&](const std::string&) { return lengthWith(1.5f); }, [&] { lengthIs(1.5f); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Written before the restart, so the new run finds the new bytes; the checks come last.
        writeAll(file, s.text(shipped));
        h.restart();
        s.expect();
    }
}

TEST_F(RereadRecordsTest, TheNightItemRecordsReadAgainAreTheFilesCurrentBytes) {
    const fs::path file = privateRoot(std::string(AssetHolderVc::PATH_AUTHORED) + ".json");
    const std::string shipped = readAll(file);
    const int32_t shippedPrice = nlohmann::json::parse(shipped).at("listAssetBed").at(0).at("priceGold").get<int32_t>();
    const auto bedPrice = [&shipped](int32_t price) {
        nlohmann::json doc = nlohmann::json::parse(shipped);
        doc["listAssetBed"][0]["priceGold"] = price;
        return doc.dump();
    };
    // Checks the answer of the read and the price held afterwards, also for a refused file: there
    // the price must be the one from before.
    const auto readBedPrice = [](AssetHolderVc* holder, bool readable, int32_t price) {
        ASSERT_EQ(holder->loadAuthored(AssetHolderVc::PATH_AUTHORED), readable);
        ASSERT_FALSE(holder->listAssetBed.empty());
        EXPECT_EQ(holder->listAssetBed.front()->priceGold, price);
    };
    // One holder lives through all the steps without a restart, so the records it keeps after a
    // refusal can be seen.
    auto* holder = engine::GameObject::create("Assets")->addComponent<AssetHolderVc>(std::string());
    struct PriceStep {
        const char* name;
        std::function<std::string()> text;
        bool readable;
        int32_t price;  // what the holder has after the read (a refused file keeps the earlier records)
    };
    // With a shipped price of 100 the holder goes 100, 107, 100, then stays at 100 when -5 is
    // refused, goes to 107, and stays there when the text is no longer JSON. The -5 is well-formed
    // JSON, so it is the value that is refused.
    const PriceStep steps[] = {
        {"shipped", [&] { return shipped; }, true, shippedPrice},
        {"a bed price changed", [&] { return bedPrice(shippedPrice + 7); }, true, shippedPrice + 7},
        {"the shipped bytes again", [&] { return shipped; }, true, shippedPrice},
        {"a negative price", [&] { return bedPrice(-5); }, false, shippedPrice},
        {"changed once more", [&] { return bedPrice(shippedPrice + 7); }, true, shippedPrice + 7},
        {"not JSON any more", [] { return std::string("{\"listAssetBed\": ["); }, false, shippedPrice + 7},
    };
    for (const PriceStep& s : steps) {
        SCOPED_TRACE(s.name);
        writeAll(file, s.text());
        readBedPrice(holder, s.readable, s.price);
    }
}

TEST_F(RereadRecordsTest, TheSurvivorTalentRecordsAfterARestartAreTheFilesCurrentBytes) {
    const fs::path file = privateRoot(std::string(SvvText::PATH_TALENTS) + ".json");
    const std::string shipped = readAll(file);
    const size_t shippedSteps = nlohmann::json::parse(shipped).at("listTalentSvv").at(0).at("listStep").size();
    // With one step taken away the track must still have some, so that this case stays distinct
    // from an empty one.
    ASSERT_GT(shippedSteps, 1u);
    const auto oneStepFewer = [](const std::string& s) {
        nlohmann::json doc = nlohmann::json::parse(s);
        doc["listTalentSvv"][0]["listStep"].erase(0);
        return doc.dump();
    };
    const auto firstTrackSteps = [](size_t expected) {
        // Fetched anew on each call, because the list of an earlier run must not be looked at
        // after a restart.
        const auto& tracks = TalentHelperSvv::listTalentSvv();
        ASSERT_FALSE(tracks.empty());
        EXPECT_EQ(tracks.front().listStep.size(), expected);
    };
    // Unlike the night items, a file cut short gives an empty list here: the restart lies between
    // the reads, so no earlier records are there to fall back on.
    const Step steps[] = {
        {"shipped", [](const std::string& s) { return s; }, [&] { firstTrackSteps(shippedSteps); }},
        {"one step fewer", oneStepFewer, [&] { firstTrackSteps(shippedSteps - 1); }},
        {"cut short", [](const std::string& s) { return s.substr(0, s.size() / 2); },
         [] { EXPECT_TRUE(TalentHelperSvv::listTalentSvv().empty()); }},
        {"restored", [](const std::string& s) { return s; }, [&] { firstTrackSteps(shippedSteps); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        writeAll(file, s.text(shipped));
        h.restart();
        s.expect();
    }
}

}  // namespace
