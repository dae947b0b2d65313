// Numbers in records: a fraction too large for any int or float a record declares is refused with
// the file named, whatever reads the file; every number a record can hold reads as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Core.h"
#include "support/Headless.h"

namespace fs = std::filesystem;

namespace {

class JsonNumbersTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        shipped_ = engine::Resources::assetRoot();
        root_ = h.dataDir() / "numbers";
        fs::create_directories(root_);
        engine::Resources::setAssetRoot(root_);
    }
    void TearDown() override {
        engine::Resources::setAssetRoot(shipped_);
        HeadlessTest::TearDown();
    }
    void write(const std::string& number) const {
        std::ofstream(root_ / "Record.json", std::ios::trunc) << "{\"list\": [{\"count\": " << number << "}]}";
    }

private:
    fs::path shipped_;
    fs::path root_;
};

TEST_F(JsonNumbersTest, AFractionBeyondAnIntIsRefusedAndEveryOtherNumberReads) {
    struct Case {
        const char* number;
        bool reads;
        const char* why = "a number beyond";  // what the refusal says beside the file
    };
    const Case cases[] = {
        {"3e42", false},                      // past the largest float
        {"1e400", false, "number overflow"},  // past the largest double: the parser's own refusal
        {"-2147483648.5", false},             // just past the smallest int
        {"2147483648.0", false},              // just past the largest int
        {"99999999999999999999999", false},   // a whole number past 64 bits reads as a fraction
        {"2147483647.0", true},
        {"-1.5e9", true},
        {"0.25", true},
        {"9223372036854775807", true},        // whole numbers are left to the record's own checks
        {"-9223372036854775808", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        write(c.number);
        if (c.reads) {
            const auto doc = engine::Resources::loadJson("Record");
            ASSERT_TRUE(doc);
            EXPECT_TRUE(doc->at("list").at(0).at("count").is_number());
        } else {
            try {
                engine::Resources::loadJson("Record");
                ADD_FAILURE() << "the record read";
            } catch (const engine::ResourceError& e) {
                EXPECT_NE(std::string(e.what()).find("Record.json"), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
            }
        }
    }
}

}  // namespace
