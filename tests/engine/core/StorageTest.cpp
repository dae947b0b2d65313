/*
 * Checks what the engine keeps on disk and loads from it: saved preferences, asset files, object
 * templates and scenes. Preference tests write values or raw file text, restart the engine and
 * read back, so results come from the file and not from memory. Asset tests point Resources at a
 * directory under the test's data directory before they read. Scene tests register builders by
 * name, then tell loads that take effect at once from those that wait for the end of a frame.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>

#include "engine/core/SharedJson.h"
#include "support/Headless.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class StorageTest : public vessim::test::HeadlessTest {
protected:
    // Replaces the whole preference file, in binary so that the bytes land exactly as given. The
    // stream is a temporary and closes at the end of the statement, so a restart that follows
    // reads the complete text.
    void writeFile(const std::string& text) {
        std::ofstream(Prefs::filePath(), std::ios::binary) << text;
    }
};
}  // namespace

TEST_F(StorageTest, TypedValuesSurviveASaveAndRestart) {
    Prefs::setInt("i", -7);
    // -(2^40) does not fit in 32 bits, so a long cut to an int on the way would show.
    Prefs::setLong("l", -(int64_t{1} << 40));
    Prefs::setFloat("f", 0.25f);
    // Text outside ASCII, quotes and a line break all need care when written as JSON.
    Prefs::setString("s", "naïve \"quoted\"\n");
    ASSERT_TRUE(Prefs::save());
    h.restart();
    EXPECT_EQ(Prefs::getInt("i"), -7);
    EXPECT_EQ(Prefs::getLong("l"), -(int64_t{1} << 40));
    EXPECT_FLOAT_EQ(Prefs::getFloat("f"), 0.25f);
    EXPECT_EQ(Prefs::getString("s"), "naïve \"quoted\"\n");
    // A key read with another type gives the caller's default.
    EXPECT_EQ(Prefs::getInt("s", 5), 5);
    EXPECT_EQ(Prefs::getString("missing", "d"), "d");
}

TEST_F(StorageTest, UnsavedValuesAreLostOnACrashButKeptOnANormalExit) {
    Prefs::setInt("a", 1);
    // Restarting without a save or a quit drops what is only in memory.
    h.restart();  // as a crash or a kill would
    EXPECT_FALSE(Prefs::hasKey("a"));
    Prefs::setInt("a", 2);
    // No save is called here: the quit itself writes the value.
    h.quitAndRestart();
    EXPECT_EQ(Prefs::getInt("a"), 2);
}

TEST_F(StorageTest, DeleteKeyAndDeleteAll) {
    Prefs::setInt("a", 1);
    Prefs::setInt("b", 2);
    Prefs::deleteKey("a");
    EXPECT_FALSE(Prefs::hasKey("a"));
    EXPECT_TRUE(Prefs::hasKey("b"));
    Prefs::deleteAll();
    EXPECT_FALSE(Prefs::hasKey("b"));
}

TEST_F(StorageTest, DamagedFilesAreSetAsideAndTheGameStartsFromDefaults) {
    Prefs::setInt("gold", 500);
    ASSERT_TRUE(Prefs::save());
    std::ifstream in(Prefs::filePath());
    std::string good((std::istreambuf_iterator<char>(in)), {});
    // The list mixes text that does not parse, such as the first half of a good file, with valid
    // JSON of the wrong shape: an array at the top, another format name, values that are not an
    // object, or no values at all.
    const std::vector<std::string> damaged = {good.substr(0, good.size() / 2), "\x01\x02garbage\xff", "[]", "",
                                              R"({"format":"other","values":{}})",
                                              R"({"format":"vessim-prefs","values":[]})",
                                              R"({"format":"vessim-prefs","version":1})"};
    for (const auto& bad : damaged) {
        writeFile(bad);
        h.restart();
        // The default of -1 can be neither the saved 500 nor a zero, so it shows that nothing was
        // taken from the damaged file.
        EXPECT_EQ(Prefs::getInt("gold", -1), -1);
        ASSERT_FALSE(Prefs::setAsidePath().empty());
        std::ifstream kept(Prefs::setAsidePath(), std::ios::binary);
        // The damaged bytes are kept exactly, so the content is not lost when the game starts from
        // defaults.
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), bad);
        EXPECT_TRUE(h.logged("damaged"));
    }
}

TEST_F(StorageTest, AFailedWriteIsReportedAndTheOldFileStays) {
    Prefs::setInt("v", 1);
    ASSERT_TRUE(Prefs::save());
    // A directory where the temporary file would go makes the write fail.
    fs::path tmp = Prefs::filePath();
    tmp += ".tmp";
    // The inner directory makes the blocker non-empty, so a plain file delete cannot clear it out
    // of the way.
    fs::create_directories(tmp / "block");
    Prefs::setInt("v", 2);
    EXPECT_FALSE(Prefs::save());
    fs::remove_all(tmp);
    // The new value 2 was only in memory; the restart reads the file from the save before, which
    // still holds 1.
    h.restart();
    EXPECT_EQ(Prefs::getInt("v"), 1);
}

// JSON has no notation for NaN or the infinities, so these values need a form of their own in the
// file. If they broke it, the whole file would be set aside and the gold lost with them.
TEST_F(StorageTest, FloatsThatAreNotFiniteReadBackAndKeepTheFile) {
    const float inf = std::numeric_limits<float>::infinity();
    Prefs::setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::setFloat("inf", inf);
    Prefs::setFloat("-inf", -inf);
    Prefs::setInt("gold", 9);
    ASSERT_TRUE(Prefs::save());
    h.restart();
    EXPECT_TRUE(Prefs::setAsidePath().empty());
    // NaN is unequal even to itself, so it needs isnan and not a comparison.
    EXPECT_TRUE(std::isnan(Prefs::getFloat("nan")));
    EXPECT_EQ(Prefs::getFloat("inf"), inf);
    EXPECT_EQ(Prefs::getFloat("-inf"), -inf);
    EXPECT_EQ(Prefs::getInt("gold"), 9);
}

TEST_F(StorageTest, AnEntryThatDoesNotFitItsTagDropsThatKeyOnly) {
    struct Case {
        const char* entry;
        const char* notice;
    };
    // One character more than 2^20, which is 1048577.
    const std::string huge = "\"" + std::string((1 << 20) + 1, 'x') + "\"";
    // A named string, because the case table keeps only a pointer to its characters and must not
    // outlive them.
    const std::string hugeEntry = R"({"string":)" + huge + "}";
    // The numbers lie just past a limit: 2147483648 is one above the largest int, and
    // 9223372036854775808 is one above the largest 64-bit value. 18446744073709551615 fits only an
    // unsigned 64-bit type and would turn into -1 if simply cast. A long is stored as text, so a
    // plain 12 under that tag is refused, and an entry must have exactly one tag.
    const Case cases[] = {
        {R"({"int": 2147483648})", "'big' is out of range"},
        {R"({"int": -2147483649})", "'big' is out of range"},
        {R"({"int": 18446744073709551615})", "'big' is out of range"},
        {R"({"int": 99999999999999999999999})", "'big' is out of range"},
        {R"({"int": 15.5})", "'big' is not a whole number"},
        {R"({"int": "15"})", "'big' is not a whole number"},
        {R"({"int": null})", "'big' is not a whole number"},
        {R"({"int": true})", "'big' is not a whole number"},
        {R"({"long": "9223372036854775808"})", "'big' is out of range"},
        {R"({"long": "-9223372036854775809"})", "'big' is out of range"},
        {R"({"long": "12abc"})", "'big' is not a whole number"},
        {R"({"long": 12})", "'big' is not a whole number"},
        {R"({"float": "1.5"})", "'big' is not a number"},
        {R"({"float": [1]})", "'big' is not a number"},
        {R"({"string": 5})", "'big' is not a text"},
        {R"({"string": {"a": 1}})", "'big' is not a text"},
        {hugeEntry.c_str(), "'big' is too long"},
        {R"({"colour": 5})", "'big' is of an unknown type"},
        {R"({"int": 1, "string": "a"})", "'big' is not a typed value"},
        {R"(7)", "'big' is not a typed value"},
        {R"(null)", "'big' is not a typed value"},
    };
    for (const Case& k : cases) {
        // Cut to 60 characters, or the entry of over a million would flood a failure message.
        SCOPED_TRACE(std::string(k.entry).substr(0, 60));
        // The bad entry comes first, so the three after it show that reading goes on past it. Two
        // of them sit exactly on a limit, the largest int and the smallest 64-bit value, and must
        // be accepted.
        writeFile(std::string(R"({"format":"vessim-prefs","version":1,"values":{"big":)") + k.entry +
                  R"(,"gold":{"int":2147483647},"debt":{"long":"-9223372036854775808"},"name":{"string":"Ann"}}})");
        // The log goes on growing across restarts and several cases share a notice, so only lines
        // added from here on are counted.
        const size_t before = h.logLines().size();
        h.restart();
        const std::vector<std::string>& lines = h.logLines();
        EXPECT_EQ(std::count_if(lines.begin() + before, lines.end(),
                                [&](const std::string& l) { return l.find(k.notice) != std::string::npos; }),
                  1);
        EXPECT_FALSE(Prefs::hasKey("big"));
        EXPECT_EQ(Prefs::getInt("gold"), 2147483647);
        EXPECT_EQ(Prefs::getLong("debt"), std::numeric_limits<int64_t>::min());
        EXPECT_EQ(Prefs::getString("name"), "Ann");
        // One bad entry is not a damaged file: nothing is set aside.
        EXPECT_TRUE(Prefs::setAsidePath().empty());
    }
}

TEST(ResourcePaths, OnlyPathsInsideTheAssetRootAreAccepted) {
    struct Case {
        const char* path;
        bool ok;
    };
    // The path is judged by its text. "a/../../b" goes down one level and up two, so it ends above
    // the root; backslashes, drive letters and "." parts are refused even where they would stay
    // inside.
    const Case cases[] = {{"Stages/Stage1", true}, {"i18n/en.json", true}, {"../secret", false},
                          {"a/../../b", false}, {"/etc/passwd", false}, {"a\\b", false},
                          {"", false}, {"./x", false}, {"C:/x", false}, {"a/./b", false}};
    for (const auto& c : cases) EXPECT_EQ(Resources::isSafePath(c.path), c.ok) << c.path;
}

namespace {
struct Record {
    int hp = 0;
    std::string name;
};
// nlohmann::json finds this function by argument-dependent lookup, so it must stay in the
// namespace of Record. at() throws on a missing key and get_to() on a wrong type, and the loader
// turns that into its own error.
void from_json(const nlohmann::json& j, Record& r) {
    j.at("hp").get_to(r.hp);
    j.at("name").get_to(r.name);
}
}  // namespace

TEST_F(StorageTest, RecordsLoadAndMalformedOnesNameFileAndField) {
    const fs::path root = h.dataDir() / "assets";
    fs::create_directories(root / "Enemies");
    // Three files for three outcomes: a good record, one with text where a number belongs, and one
    // cut off before its closing brace.
    std::ofstream(root / "Enemies/Bat.json") << R"({"hp": 12, "name": "bat"})";
    std::ofstream(root / "Enemies/Bad.json") << R"({"hp": "twelve", "name": "bad"})";
    std::ofstream(root / "Enemies/Cut.json") << R"({"hp": 1)";
    Resources::setAssetRoot(root);
    auto bat = Resources::load<Record>("Enemies/Bat");
    ASSERT_TRUE(bat);
    EXPECT_EQ(bat->hp, 12);
    // A file that does not exist gives an empty result and no exception; only a file that is there
    // but cannot be used throws.
    EXPECT_FALSE(Resources::load<Record>("Enemies/None"));
    try {
        Resources::load<Record>("Enemies/Bad");
        FAIL() << "expected an error";
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Enemies/Bad"), std::string::npos);
        // The message also points to the field, as a path from the top of the document.
        EXPECT_NE(std::string(e.what()).find("/hp"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Resources::load<Record>("Enemies/Cut"), ResourceError);
    // A path that leaves the root is answered like a missing file, without an exception.
    EXPECT_FALSE(Resources::load<Record>("../Enemies/Bat"));
}

TEST_F(StorageTest, AJsonFileThatIsEmptyCutNotUtf8OrTooDeepIsOneErrorNamingTheFile) {
    const fs::path root = h.dataDir() / "assets";
    fs::create_directories(root);
    // The asset root is static and would outlast this test, so it is put back at the end.
    const fs::path original = Resources::assetRoot();
    Resources::setAssetRoot(root);
    // Builds arrays inside one another: nested(2) is "[[]]".
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        const char* name;
        std::string text;
        bool reads;
    };
    // The limit is met from both sides, 64 levels read and 65 refused. At 200000 levels a parser
    // that calls itself for each one could exhaust the stack, so the limit has to act before that.
    const Case cases[] = {
        {"empty", "", false},
        {"cut short", R"({"hp": [1, 2)", false},
        {"not UTF-8", "{\"name\": \"\xff\xfe\"}", false},
        {"as deep as allowed", nested(64), true},
        {"one level too deep", nested(65), false},
        {"200000 deep", nested(200000), false},
        {"deep inside a record", R"({"a": )" + nested(100) + "}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(root / "Doc.json", std::ios::binary | std::ios::trunc) << c.text;
        if (c.reads) {
            EXPECT_TRUE(Resources::loadJson("Doc"));
            continue;
        }
        try {
            Resources::loadJson("Doc");
            // ADD_FAILURE lets the loop go on, where FAIL would leave the test before the other
            // cases and before the root is restored.
            ADD_FAILURE() << "expected an error";
        } catch (const ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find("Doc.json"), std::string::npos) << e.what();
        }
    }
    Resources::setAssetRoot(original);
}

// Parsed documents are reused only for the very bytes they came from: each step rewrites one file
// and reads it again, so a reused document that no longer matches the file shows at once.
TEST_F(StorageTest, ARereadJsonFileGivesItsCurrentBytesParsedEveryTime) {
    const fs::path root = h.dataDir() / "assets";
    fs::create_directories(root);
    const fs::path original = Resources::assetRoot();
    Resources::setAssetRoot(root);
    // One level past the allowed 64, so the text is well formed but must be refused.
    const std::string tooDeep = std::string(65, '[') + std::string(65, ']');
    struct Step {
        const char* name;
        std::string text;
        std::optional<int> hp;  // none: the read is one error naming the file
    };
    // The order matters, since each step can only go wrong through what earlier ones left behind.
    // Going from 12 to 13 keeps the file's length, so a check by size alone would return the old
    // document. A bad text after a good one must not bring the good one back, and the same bad
    // text must fail the second time too.
    const Step steps[] = {
        {"good", R"({"hp": 12})", 12},
        {"the same bytes again", R"({"hp": 12})", 12},
        {"one digit changed, same length", R"({"hp": 13})", 13},
        {"back to the first bytes", R"({"hp": 12})", 12},
        {"cut short after a good read", R"({"hp": 1)", std::nullopt},
        {"good again after the damaged one", R"({"hp": 12})", 12},
        {"too deep after a good read", tooDeep, std::nullopt},
        {"too deep once more", tooDeep, std::nullopt},
        {"empty", "", std::nullopt},
        {"white space added", " {\"hp\": 12}\n", 12},
    };
    // Holds the document of the last good step while the file is rewritten under it.
    std::shared_ptr<const nlohmann::json> held;
    int heldHp = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        std::ofstream(root / "Doc.json", std::ios::binary | std::ios::trunc) << s.text;
        if (!s.hp) {
            // Both ways of reading must refuse the text, the shared one and the one that gives a
            // copy.
            EXPECT_THROW(loadSharedJson("Doc"), ResourceError);
            try {
                Resources::loadJson("Doc");
                ADD_FAILURE() << "expected an error";
            } catch (const ResourceError& e) {
                EXPECT_NE(std::string(e.what()).find("Doc.json"), std::string::npos) << e.what();
            }
            continue;
        }
        std::optional<nlohmann::json> doc = Resources::loadJson("Doc");
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->at("hp"), *s.hp);
        (*doc)["hp"] = 99;  // each read is the caller's own copy
        // The 99 written into the first copy must not turn up here; if both reads shared one
        // document, it would.
        EXPECT_EQ(Resources::loadJson("Doc")->at("hp"), *s.hp);
        const std::shared_ptr<const nlohmann::json> shared = loadSharedJson("Doc");
        ASSERT_TRUE(shared);
        EXPECT_EQ(shared->at("hp"), *s.hp);
        // A document handed out earlier stays as it was read, whatever the file holds now.
        if (held) EXPECT_EQ(held->at("hp"), heldHp);
        held = shared;
        heldHp = *s.hp;
    }

    // The same path under another asset root is that root's file; a file removed reads as none.
    const fs::path other = h.dataDir() / "other-assets";
    // Both roots now have a Doc.json, with 40 in one and 12 in the other. Anything reused by
    // relative path alone would give the wrong one after a switch.
    fs::create_directories(other);
    std::ofstream(other / "Doc.json", std::ios::binary | std::ios::trunc) << R"({"hp": 40})";
    Resources::setAssetRoot(other);
    EXPECT_EQ(Resources::loadJson("Doc")->at("hp"), 40);
    Resources::setAssetRoot(root);
    EXPECT_EQ(Resources::loadJson("Doc")->at("hp"), 12);
    // The good document was read just before, so this shows that a removed file is not answered
    // from memory.
    fs::remove(root / "Doc.json");
    EXPECT_FALSE(Resources::loadJson("Doc"));
    EXPECT_FALSE(loadSharedJson("Doc"));
    Resources::setAssetRoot(original);
}

TEST_F(StorageTest, AsyncTextReadCompletesOnALaterFrame) {
    const fs::path root = h.dataDir() / "assets";
    fs::create_directories(root);
    std::ofstream(root / "config.txt") << "hello";
    Resources::setAssetRoot(root);
    std::optional<std::string> got;
    bool called = false;
    // The callback writes to locals by reference, so the frame that runs it must come before the
    // test returns.
    Resources::readTextAsync("config.txt", [&](std::optional<std::string> t) {
        called = true;
        got = std::move(t);
    });
    // Even for a small file the callback never runs inside the call itself, so callers can finish
    // their own setup first.
    EXPECT_FALSE(called);
    frames(1);
    ASSERT_TRUE(called);
    // The optional tells a text that was read from a file that could not be.
    EXPECT_EQ(got, "hello");
}

TEST_F(StorageTest, TemplatesBuildCopiesAndMissingOnesGiveNone) {
    struct Tag : Behaviour {
        int value = 0;
        int awakeValue = -1;
        // Records the value as awake sees it, which shows whether awake ran before or after the
        // builder set it.
        void awake() override { awakeValue = value; }
    };
    Resources::registerTemplate("Test/Thing", [](GameObject* parent) {
        auto* go = GameObject::create("Thing", parent);
        // The value is set only after addComponent has returned.
        go->addComponent<Tag>()->value = 3;
        return go;
    });
    auto* parent = GameObject::create("parent");
    auto* a = Resources::instantiate("Test/Thing", parent);
    // This overload takes a position and no parent.
    auto* b = Resources::instantiate("Test/Thing", Vector3{5, 6, 0});
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), parent);
    // awake saw 3 and not 0, so instantiate holds it back until the builder has finished.
    EXPECT_EQ(a->getComponent<Tag>()->awakeValue, 3);
    EXPECT_EQ(b->transform()->position(), (Vector3{5, 6, 0}));
    // An unregistered name gives null, which callers have to check.
    EXPECT_EQ(Resources::instantiate("Test/Nothing"), nullptr);
}

namespace {
struct Mark : Behaviour {
    // Static, so the count can still be read after the object is gone. A class local to a function
    // may not have static data members, so the type stands outside the test.
    static inline int destroyed = 0;
    void onDestroy() override { ++destroyed; }
};
}  // namespace

TEST_F(StorageTest, SceneLoadsReplaceTheSceneKeepPersistentObjectsAndRejectUnknownNames) {
    // The count is shared by the whole program and starts again from zero here.
    Mark::destroyed = 0;
    SceneManager::registerScene("One", [] { GameObject::create("one")->addComponent<Mark>(); });
    SceneManager::registerScene("Two", [] { GameObject::create("two"); });
    SceneManager::loadSceneNow("One");
    auto* keep = GameObject::create("keep");
    dontDestroyOnLoad(keep);
    // A refused load must leave the current scene alone; "one" is still found further down.
    EXPECT_FALSE(SceneManager::loadScene("Nowhere"));
    auto op = SceneManager::loadSceneAsync("Two");
    ASSERT_TRUE(op);
    // The load is only queued: until the frame ends, the old scene stays and the operation is
    // open.
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(GameObject::find("one"), nullptr);
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Two");
    EXPECT_EQ(GameObject::find("one"), nullptr);
    EXPECT_NE(GameObject::find("two"), nullptr);
    EXPECT_NE(GameObject::find("keep"), nullptr);
    // The scene change calls onDestroy once for the old object, not again on a later pass.
    EXPECT_EQ(Mark::destroyed, 1);
}

TEST_F(StorageTest, ABackgroundLoadReplacedByAnotherLoadStillFinishesMarkedAsSuperseded) {
    SceneManager::registerScene("One", [] { GameObject::create("one"); });
    SceneManager::registerScene("Two", [] { GameObject::create("two"); });
    SceneManager::registerScene("Three", [] { GameObject::create("three"); });
    enum class By { Load, Background, Now };
    struct Case {
        const char* name;
        By by;
    };
    for (const Case k : {Case{"replaced by loadScene", By::Load}, Case{"replaced by loadSceneAsync", By::Background},
                         Case{"replaced by loadSceneNow", By::Now}}) {
        SCOPED_TRACE(k.name);
        // Every round starts from the same scene, whatever the round before left active.
        SceneManager::loadSceneNow("One");
        auto first = SceneManager::loadSceneAsync("Two");
        ASSERT_TRUE(first);
        int completions = 0;
        // Counts completions, so that a caller waiting on the dropped load is told exactly once,
        // neither left hanging nor told twice.
        first->completed.add([&completions] { ++completions; });
        std::shared_ptr<AsyncOperation> second;
        if (k.by == By::Background) second = SceneManager::loadSceneAsync("Three");
        else if (k.by == By::Load) ASSERT_TRUE(SceneManager::loadScene("Three"));
        else ASSERT_TRUE(SceneManager::loadSceneNow("Three"));
        // loadSceneNow has switched already, while the other two ways still need the end of a
        // frame.
        frames(2);
        EXPECT_EQ(SceneManager::activeSceneName(), "Three");
        EXPECT_TRUE(first->isDone());
        // A dropped load also reports itself done at full progress, so this flag is what tells it
        // from one that really loaded its scene.
        EXPECT_TRUE(first->superseded());
        EXPECT_EQ(first->progress(), 1.f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(GameObject::find("two"), nullptr);
        if (second) {
            // The replacing operation exists only in the background round, and it completes in the
            // ordinary way.
            EXPECT_TRUE(second->isDone());
            EXPECT_FALSE(second->superseded());
        }
    }
}

TEST_F(StorageTest, ALoadWaitingForTheFrameEndIsDroppedByAnImmediateOne) {
    SceneManager::registerScene("One", [] { GameObject::create("one"); });
    SceneManager::registerScene("Two", [] { GameObject::create("two"); });
    SceneManager::loadSceneNow("One");
    ASSERT_TRUE(SceneManager::loadScene("Two"));
    // If the queued load survived this call, "Two" would take over at the end of the next frame.
    SceneManager::loadSceneNow("One");
    frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "One");
    EXPECT_NE(GameObject::find("one"), nullptr);
}

TEST_F(StorageTest, AnUnknownSceneIsLoggedOnceByEachWayOfLoading) {
    EXPECT_FALSE(SceneManager::loadScene("Nowhere"));
    // The background form reports failure by a null operation, the other two by false.
    EXPECT_EQ(SceneManager::loadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(SceneManager::loadSceneNow("Nowhere"));
    const auto& lines = h.logLines();
    // Three calls give three lines: none is silent and none logs twice.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Nowhere") != std::string::npos; }), 3);
}

TEST_F(StorageTest, TextThatIsNotUtf8DoesNotStopSaving) {
    // The bytes ff and fe never occur in UTF-8, and nlohmann::json throws by default when asked to
    // write such text. Without handling, one bad string would block the saving of every other
    // value.
    Prefs::setString("name", std::string("bad \xff\xfe bytes"));
    Prefs::setInt("gold", 7);
    ASSERT_TRUE(Prefs::save());
    h.restart();
    EXPECT_EQ(Prefs::getInt("gold"), 7);
    // Only the readable part is required to survive; what takes the place of the bad bytes is left
    // open.
    EXPECT_NE(Prefs::getString("name").find("bad"), std::string::npos);
}
