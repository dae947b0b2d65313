// The analytics event the bridge sends: which entries its map has, and the number under the logs.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>

#include "PerlixSDK/bean/CustomEvent.h"
#include "support/Headless.h"

namespace C = PerlixSDKConstants;

namespace {

// The event is checked through ToDictionary and ToJson alone, so the plain headless fixture is
// enough and no bridge is needed.
class CustomEventTest : public vessim::test::HeadlessTest {
protected:
    // The tag is a C string, so this helper can't make an event without a tag. A test that needs
    // one clears the field afterwards.
    static CustomEvent tagged(const char* tag, SdkAnyMap logs) {
        CustomEvent e;
        e.eventName = "purchase_done";
        e.eventTag = tag;
        e.logs = std::move(logs);
        return e;
    }
};

// A comma-decimal locale for the C library and the C++ streams: German, compiled into the test's
// data directory when the system has none installed.
class CommaDecimalLocale {
public:
    // Both locales are saved before either is changed. The name from setlocale points into storage
    // that a later setlocale may overwrite, which is why it is copied into a string.
    explicit CommaDecimalLocale(const std::filesystem::path& dir) {
        savedC_ = std::setlocale(LC_ALL, nullptr);
        // Switches the C++ side to the classic locale and keeps the previous one. As the classic
        // locale has a name, this resets the C locale as well, so it has to come before the German
        // one is chosen.
        savedCpp_ = std::locale::global(std::locale::classic());
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            const auto out = dir / "de_DE.UTF-8";
            const std::string cmd = "localedef -i de_DE -f UTF-8 '" + out.string() + "' >/dev/null 2>&1";
            // The C library finds the freshly compiled locale only after LOCPATH points at its
            // directory, so the second setlocale has to follow that.
            if (std::system(cmd.c_str()) == 0) {
                ::setenv("LOCPATH", dir.c_str(), 1);
                std::setlocale(LC_ALL, "de_DE.UTF-8");
            }
        }
        // Asks the C library which decimal point is in force instead of relying on setlocale's
        // result, so a failed build simply leaves this false.
        cLocale_ = *std::localeconv()->decimal_point == ',';
        // Formats numbers the German way for streams: groups of three with dots and a decimal
        // comma, so 1234.5 would print as 1.234,5.
        struct Comma : std::numpunct<char> {
            char do_decimal_point() const override { return ','; }
            char do_thousands_sep() const override { return '.'; }
            std::string do_grouping() const override { return "\3"; }
        };
        // The locale object takes ownership of the facet and deletes it. A locale put together
        // from a facet has no name, and only a named one is required to change the C locale too,
        // so the C side is set separately above.
        std::locale::global(std::locale(std::locale::classic(), new Comma));
    }
    // The C++ locale goes back first, because restoring a named one also sets the C locale. The
    // saved C name is applied after it and so has the last word.
    ~CommaDecimalLocale() {
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
        ::unsetenv("LOCPATH");
    }
    // False when the machine could make no comma-decimal C locale (the C++ one always is).
    bool cLocale() const { return cLocale_; }

private:
    std::string savedC_;
    std::locale savedCpp_;
    bool cLocale_ = false;
};

TEST_F(CustomEventTest, BlankTextsAndNullMapsAreLeftOut) {
    CustomEvent e;
    e.eventName = "   ";
    e.callbackId = "";
    // Nothing but the tag is left: it is preset to "default", while the blank name, the empty
    // callback id and the null maps give no entry.
    EXPECT_EQ(e.ToJson(), R"({"event_tag":"default"})");

    CustomEvent full;
    full.eventName = "n";
    full.eventTag = std::nullopt;
    full.callbackId = "cb";
    full.partnerParameter = SdkAnyMap{{"p", 1}};
    // An empty object is not a null map. It is sent as {}, whereas a map that was never set would
    // be missing.
    full.callbackParameter = SdkAnyMap::object();
    full.revenue = SdkAnyMap{{"amount", 0.99}, {"currency", "EUR"}};
    full.logs = SdkAnyMap{{"x", "y"}};
    EXPECT_EQ(full.ToJson(),
              R"({"event_name":"n","callback_id":"cb","partner_parameter":{"p":1},"callback_parameter":{},)"
              R"("revenue":{"amount":0.99,"currency":"EUR"},"logs":{"x":"y"}})");
    // The entries keep the order in which they are added, and the event name comes first.
    EXPECT_EQ(full.ToDictionary().begin().key(), C::kEventNameKey);
}

TEST_F(CustomEventTest, TheNumericLogValueOfTheFourTagsBecomesANumber) {
    struct Row {
        SdkAnyMap value;
        std::optional<double> number;  // none: left out of the copy
    };
    // Surrounding spaces, a plus sign, an exponent and a missing leading zero are fine: ".5" gives
    // 0.5. The whole text must be used, so "3.5 kg" fails, and "1e999" fails because it is too
    // large for a finite double.
    const std::vector<Row> rows = {
        {"3.5", 3.5}, {" -2 ", -2.0}, {"+4", 4.0}, {"1e3", 1000.0}, {".5", 0.5},
        // Not the invariant syntax, or not a finite number: logged and left out.
        {"3,5", std::nullopt}, {"1,234.5", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"NaN", std::nullopt}, {"Infinity", std::nullopt}, {"-inf", std::nullopt}, {"1e999", std::nullopt},
        {"0x10", std::nullopt}, {"3.5 kg", std::nullopt}, {"++1", std::nullopt},
    };
    for (const char* tag : C::kNumericLogTags) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(tag) + " " + row.value.dump());
            // The value sits between two other entries, which shows that the rest survives: three
            // entries when it reads as a number, two when it does not, with "first" still in
            // front.
            const auto map = tagged(tag, SdkAnyMap{{"first", "a"}, {C::kLogsNumericKey, row.value}, {"last", "z"}})
                                 .ToDictionary();
            ASSERT_TRUE(map.contains(C::kLogsKey));
            const auto& logs = map.at(C::kLogsKey);
            if (row.number) {
                ASSERT_TRUE(logs.contains(C::kLogsNumericKey));
                ASSERT_TRUE(logs.at(C::kLogsNumericKey).is_number());
                EXPECT_DOUBLE_EQ(logs.at(C::kLogsNumericKey).get<double>(), *row.number);
                EXPECT_EQ(logs.size(), 3u);
            } else {
                EXPECT_FALSE(logs.contains(C::kLogsNumericKey));
                EXPECT_EQ(logs.size(), 2u) << "the rest of the logs stay";
            }
            EXPECT_EQ(logs.begin().key(), "first");
        }
    }
    // Looked at once after all rows: at least one refused text must have left a message in the
    // log.
    EXPECT_TRUE(h.logged("is not a number"));
}

TEST_F(CustomEventTest, OtherValuesAndOtherTagsStayAsTheyAre) {
    // A value that is not a text is copied unchanged, even under the numeric key.
    for (const SdkAnyMap& value : {SdkAnyMap(7), SdkAnyMap(true), SdkAnyMap(nullptr), SdkAnyMap::array({1})}) {
        const auto map = tagged(C::kNumericLogTags[0], SdkAnyMap{{C::kLogsNumericKey, value}}).ToDictionary();
        EXPECT_EQ(map.at(C::kLogsKey).at(C::kLogsNumericKey), value);
    }
    // Any other tag sends the logs themselves: the text stays a text.
    const auto other = tagged("level_end", SdkAnyMap{{C::kLogsNumericKey, "3.5"}}).ToDictionary();
    EXPECT_EQ(other.at(C::kLogsKey).at(C::kLogsNumericKey), "3.5");
    CustomEvent noTag = tagged("", SdkAnyMap{{C::kLogsNumericKey, "abc"}});
    // An event without any tag must behave like one with another tag. Its "abc" is not read as a
    // number, so it stays and no message is logged, as the last line checks.
    noTag.eventTag = std::nullopt;
    EXPECT_EQ(noTag.ToDictionary().at(C::kLogsKey).at(C::kLogsNumericKey), "abc");
    EXPECT_FALSE(h.logged("is not a number"));
}

TEST_F(CustomEventTest, NumbersReadTheSameUnderACommaDecimalLocale) {
    // The object is held until the end of the test, and its destructor restores the locales even
    // when an ASSERT leaves early.
    CommaDecimalLocale comma(h.dataDir());
    // A machine without the C locale still runs the test, which then covers the stream side only.
    if (!comma.cLocale()) std::fprintf(stderr, "note: no comma-decimal C locale here; only the C++ one is set\n");
    const auto event = tagged(C::kNumericLogTags[1], SdkAnyMap{{C::kLogsNumericKey, "3.5"}});
    const auto map = event.ToDictionary();
    ASSERT_TRUE(map.at(C::kLogsKey).contains(C::kLogsNumericKey)) << "3.5 was not read as a number";
    EXPECT_DOUBLE_EQ(map.at(C::kLogsKey).at(C::kLogsNumericKey).get<double>(), 3.5);
    // Writing is checked as well as reading: a decimal comma in the output would no longer be
    // valid JSON.
    EXPECT_NE(event.ToJson().find(R"("value":3.5)"), std::string::npos) << event.ToJson();
    // The opposite direction: "3,5" must stay unreadable here too, although it is how this locale
    // writes the number.
    const auto commaText = tagged(C::kNumericLogTags[1], SdkAnyMap{{C::kLogsNumericKey, "3,5"}}).ToDictionary();
    EXPECT_FALSE(commaText.at(C::kLogsKey).contains(C::kLogsNumericKey));
}

}  // namespace
