// Collections, weighted picks and the small value types, with the draws scripted where the exact
// draw sequence or a boundary matters.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/Array2D.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/MinMax.h"
#include "Kestrum/Utility/MinMaxInt.h"
#include "Kestrum/Utility/MinMaxDouble.h"
#include "Kestrum/Utility/Pair.h"
#include "Kestrum/Utility/PairInt.h"
#include "Kestrum/Utility/PairRowCol.h"
#include "Kestrum/Utility/WeightedRandomizer.h"
#include "Kestrum/Utility/WeightedObject.h"
#include "support/Headless.h"

namespace {
using Strings = std::vector<std::string>;

// Pins down the results and the random draws of the collection helpers, the weighted randomizer
// and the range and pair types. Where the draw itself matters, a GameRandom::Script supplies the
// queued ints or floats and records the bounds asked for, so a case can check both the pick and
// how it was drawn. The script has to exist, with its queue filled, before the call under test.
// Cases that draw without one check what holds for whatever comes out.
class CollectionTest : public vessim::test::HeadlessTest {};

// Position i swaps with an index drawn from i up to the end. With 2 drawn each time, a b c becomes
// c b a at position 0, then c a b at position 1, and position 2 swaps with itself. The last
// position draws too, although it has no choice left, so dropping that draw would shift every
// later one in a scripted run.
TEST_F(CollectionTest, ShuffleIsForwardFisherYatesWithOneDrawPerPosition) {
    GameRandom::Script s;
    s.ints = {2, 2, 2};
    Strings list{"a", "b", "c"};
    CollectionX::shuffle(list);
    EXPECT_EQ(list, (Strings{"c", "a", "b"}));
    EXPECT_EQ(s.intCalls, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));

    s.intCalls.clear();
    // A single element still costs one draw, from 0 to 1 exclusive.
    Strings one{"x"};
    CollectionX::shuffle(one);
    EXPECT_EQ(s.intCalls, (std::vector<std::pair<int, int>>{{0, 1}}));
    Strings none;
    CollectionX::shuffle(none);
    // The count stays at the 1 left by the previous list, so an empty list draws nothing.
    EXPECT_EQ(s.intCalls.size(), 1u);
}

// Each cell takes two draws, row first and then column, which makes eight for four cells. The
// partner comes from the whole grid and not just from the cells still ahead: (0,1) swaps back with
// (0,0).
TEST_F(CollectionTest, GridShuffleSwapsEachCellWithADrawnCell) {
    GameRandom::Script s;
    // Cell (0,0) with (1,1), then (0,1) with (0,0), (1,0) with itself, (1,1) with itself.
    s.ints = {1, 1, 0, 0, 1, 0, 1, 1};
    Array2D<char> g(2, 2);
    g.at(0, 0) = 'a';
    g.at(0, 1) = 'b';
    g.at(1, 0) = 'c';
    g.at(1, 1) = 'd';
    CollectionX::shuffle(g);
    // The grid goes from ab/cd to db/ca after the first swap and to bd/ca after the second; the
    // filter that accepts everything reads it out row by row.
    EXPECT_EQ(CollectionX::filter(g, [](char) { return true; }), (std::vector<char>{'b', 'd', 'c', 'a'}));
    EXPECT_EQ(s.intCalls.size(), 8u);
    EXPECT_EQ(s.intCalls[0], (std::pair<int, int>{0, 2}));
}

// The end index is inclusive, so 1..2 gives two elements. An end of -1 means up to the last
// element, but -2 does not count from the back: 0..-2 is empty. A start below zero or an end past
// the list is clamped, and a start after the end gives an empty list.
TEST_F(CollectionTest, SliceBoundsTable) {
    const Strings abcd{"a", "b", "c", "d"};
    struct Case {
        int start, end;
        Strings want;
    };
    for (const Case& c : {Case{1, -1, {"b", "c", "d"}}, Case{1, 2, {"b", "c"}}, Case{2, 10, {"c", "d"}},
                          Case{3, 1, {}}, Case{0, -2, {}}, Case{-5, 0, {"a"}}})
        EXPECT_EQ(CollectionX::slice(abcd, c.start, c.end), c.want) << c.start << ".." << c.end;
}

TEST_F(CollectionTest, SampleCountsAndLeavesTheListAlone) {
    const Strings abc{"a", "b", "c"};
    const auto two = CollectionX::sample(abc, 2);
    ASSERT_EQ(two.size(), 2u);
    // The values in the list differ, so unequal results show that no position was picked twice.
    EXPECT_NE(two[0], two[1]);
    auto all = CollectionX::sample(abc, 5);
    // The order of a sample is random, so it is sorted before the comparison.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, abc);
    // A count below one is raised to one. The smallest and largest int32 values check that the
    // clamping does not overflow.
    for (const int32_t none : {0, -1, std::numeric_limits<int32_t>::min()})
        EXPECT_EQ(CollectionX::sample(abc, none).size(), 1u) << "one element for a count of " << none;
    EXPECT_EQ(CollectionX::sample(abc, std::numeric_limits<int32_t>::max()).size(), 3u);
    EXPECT_TRUE(CollectionX::sample(Strings{}, 3).empty());
    EXPECT_EQ(abc, (Strings{"a", "b", "c"}));
}

TEST_F(CollectionTest, PicksDrawOnlyWhenThereIsSomethingToPick) {
    GameRandom::Script s;
    EXPECT_EQ(CollectionX::sampleOne(Strings{}), "");
    // With no match the index is -1 and no draw is spent. One match, as in the list with the 4,
    // does cost a draw.
    EXPECT_EQ(CollectionX::getRandomItemIndexFromFilter(std::vector<int>{1, 3}, [](int v) { return v % 2 == 0; }), -1);
    EXPECT_TRUE(s.intCalls.empty());
    EXPECT_EQ(CollectionX::getRandomItemIndexFromFilter(std::vector<int>{1, 4, 3}, [](int v) { return v % 2 == 0; }), 1);
    EXPECT_EQ(s.intCalls.size(), 1u);
    // An empty list yields the value type's default, here 0, and not an error.
    EXPECT_EQ(CollectionX::getLast(std::vector<int>{}), 0);
}

TEST_F(CollectionTest, TakeOneRemovesAndRefusesAnEmptyList) {
    GameRandom::Script s;
    s.ints = {1};
    Strings list{"a", "b", "c"};
    EXPECT_EQ(CollectionX::takeOne(list), "b");
    EXPECT_EQ(list, (Strings{"a", "c"}));
    // With an index given, the element at that place is taken: a and c are left, so index 1 is c.
    // Index 5 is not clamped but throws, as does taking from an empty list.
    EXPECT_EQ(CollectionX::takeOne(list, 1), "c");
    EXPECT_THROW(CollectionX::takeOne(list, 5), std::out_of_range);
    list.clear();
    EXPECT_THROW(CollectionX::takeOne(list), std::out_of_range);
}

TEST_F(CollectionTest, RangeTable) {
    using V = std::vector<int32_t>;
    EXPECT_EQ(CollectionX::range(3), (V{0, 1, 2}));
    // The length is the whole part of the distance divided by the step: 5 / 2 gives 2 elements, so
    // 4 is left out although it lies below the end. Likewise 5 down to 0 by -2 stops at 3.
    EXPECT_EQ(CollectionX::range(0, 5, 2), (V{0, 2}));
    EXPECT_EQ(CollectionX::range(0, 6, 2), (V{0, 2, 4}));
    EXPECT_EQ(CollectionX::range(5, 0, -1), (V{5, 4, 3, 2, 1}));
    EXPECT_EQ(CollectionX::range(5, 0, -2), (V{5, 3}));
    EXPECT_TRUE(CollectionX::range(0, 5, -1).empty());
    EXPECT_TRUE(CollectionX::range(0, 5, 0).empty());
    // The value after the last element would be INT32_MAX itself, so this checks the top of the
    // range.
    EXPECT_EQ(CollectionX::range(INT32_MAX - 1, INT32_MAX), (V{INT32_MAX - 1}));
}

TEST_F(CollectionTest, CountsSumsAndUniqueAdds) {
    const std::vector<int> v{1, 2, 3, 4};
    const auto even = [](int x) { return x % 2 == 0; };
    EXPECT_EQ(CollectionX::countWithFilter(v, even), 2);
    EXPECT_EQ(CollectionX::countWithFilter(v, even, 0, 2), 1);
    EXPECT_THROW(CollectionX::countWithFilter(v, even, 3, 2), std::out_of_range);
    EXPECT_EQ(CollectionX::getSumValue(v, [](int x) { return x; }), 10);
    // An int sum stops at INT32_MAX instead of wrapping round to a negative number.
    EXPECT_EQ(CollectionX::getSumValue(std::vector<int>{INT32_MAX, 5}, [](int x) { return x; }), INT32_MAX);
    EXPECT_FLOAT_EQ(CollectionX::getSumValue(v, [](int x) { return x * 0.5f; }), 5.f);

    Strings list;
    // The second x comes from the same source list, so each add has to check against what was
    // added just before it.
    CollectionX::addAllUnique(list, Strings{"x", "y", "x"});
    EXPECT_EQ(list, (Strings{"x", "y"}));
    std::map<std::string, int> m;
    CollectionX::addOrReplace(m, std::string("k"), 1);
    CollectionX::addOrReplace(m, std::string("k"), 2);
    EXPECT_EQ(m.at("k"), 2);
    EXPECT_EQ(CollectionX::extractToList(v, [](int x) { return std::to_string(x); }), (Strings{"1", "2", "3", "4"}));
    EXPECT_EQ(CollectionX::getFirstItemIndexFromFilter(v, even), 1);
}

// --- weighted picks -------------------------------------------------------------------------------

using Entries = std::vector<std::pair<const char*, float>>;
// Adds the entries in the order given and keeps equal values as separate entries; the boundary
// cases depend on that order.
WeightedRandomizer<std::string> make(const Entries& entries) {
    WeightedRandomizer<std::string> w;
    for (const auto& [v, weight] : entries) w.Add(v, weight);
    return w;
}

// The pick is the first entry whose running total of weights reaches the draw. With weights 1 and
// 1, a draw of 1.0 still belongs to a and 2.0 to b. A zero-weight entry can win only on a draw of
// exactly 0 when it comes first: with 0 and 5, 0.0 gives a but 0.001 gives b.
TEST_F(CollectionTest, WeightedDrawsAtTheBoundaries) {
    struct Case {
        Entries entries;
        float draw;
        const char* want;
    };
    const Case cases[] = {
        {Entries{{"a", 1}, {"b", 1}}, 1.0f, "a"},
        {Entries{{"a", 1}, {"b", 1}}, 2.0f, "b"},
        {Entries{{"a", 1}, {"b", 1}}, 0.0f, "a"},
        {Entries{{"a", 0}, {"b", 5}}, 0.0f, "a"},
        {Entries{{"a", 0}, {"b", 5}}, 0.001f, "b"},
        {Entries{{"a", 0}, {"b", 0}, {"c", 0}}, 0.0f, "a"},
        {Entries{{"a", 2}, {"b", 0}}, 2.0f, "a"},
    };
    for (const Case& c : cases) {
        GameRandom::Script s;
        s.floats = {c.draw};
        auto w = make(c.entries);
        EXPECT_EQ(w.getRandomObject(), c.want) << "draw " << c.draw;
        ASSERT_EQ(s.floatCalls.size(), 1u);
        // The upper bound of the draw must be the sum of the weights, added up here independently.
        EXPECT_FLOAT_EQ(s.floatCalls[0].second, [&] {
            float t = 0;
            for (const auto& e : c.entries) t += e.second;
            return t;
        }());
    }
}

TEST_F(CollectionTest, WeightedEmptyAndSingleDrawNothing) {
    GameRandom::Script s;
    WeightedRandomizer<std::string> empty;
    EXPECT_EQ(empty.getRandomObject(), "");
    EXPECT_EQ(empty.TakeRandomObject(), "");
    EXPECT_EQ(empty.Count(), 0);
    // A lone entry is returned without a draw, whatever its weight, even a negative one.
    EXPECT_EQ(make({{"only", -3}}).getRandomObject(), "only");
    EXPECT_TRUE(s.floatCalls.empty());
    EXPECT_THROW(empty.Get(0), std::out_of_range);
}

// The weights total 3, so 0.5 falls on the first x, yet the removal goes by value from the back.
// That leaves x, y; removing the drawn entry itself would leave y, x.
TEST_F(CollectionTest, TakeRemovesTheLastEqualEntry) {
    GameRandom::Script s;
    s.floats = {0.5f};  // lands on the first x
    auto w = make({{"x", 1}, {"y", 1}, {"x", 1}});
    EXPECT_EQ(w.TakeRandomObject(), "x");
    ASSERT_EQ(w.Count(), 2);
    EXPECT_EQ(w[0], "x");
    EXPECT_EQ(w[1], "y");
    EXPECT_FALSE(w.Remove("zzz"));
    EXPECT_EQ(w.Count(), 2);
    // Get clamps its index to the nearest entry while there is one, whereas the index operator and
    // RemoveAt throw.
    EXPECT_EQ(w.Get(-5)->GetObject(), "x");
    EXPECT_EQ(w.Get(99)->GetObject(), "y");
    EXPECT_THROW(w[2], std::out_of_range);
    EXPECT_THROW(w.RemoveAt(-1), std::out_of_range);
}

TEST_F(CollectionTest, SharedEntriesFollowTheirWeightsCopiesDoNot) {
    auto a = std::make_shared<WeightedObject<std::string>>("a", 1.f);
    auto b = std::make_shared<WeightedObject<std::string>>("b", 1.f);
    WeightedRandomizer<std::string> shared({a, b});
    WeightedRandomizer<std::string> copied;
    copied.Add(*a);
    copied.Add(*b);
    // The weight changes after both randomizers are built, so only the one holding the shared
    // pointers sees it.
    a->SetWeight(0.f);
    GameRandom::Script s;
    s.floats = {0.5f, 0.5f};
    EXPECT_EQ(shared.getRandomObject(), "b");  // total 1: a's weight is now 0
    EXPECT_EQ(copied.getRandomObject(), "a");  // total 2: the copies kept weight 1
}

// --- small value types --------------------------------------------------------------------------

TEST_F(CollectionTest, RangesAndPairs) {
    // These draws are not scripted, hence the repetition. Both ends of a range are allowed
    // results.
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(MinMaxInt(3, 3).random(), 3);
        const int r = MinMaxInt(1, 3).random();
        EXPECT_TRUE(r >= 1 && r <= 3);
        const double d = MinMaxDouble(10, 20).random();
        EXPECT_TRUE(d >= 10 && d <= 20);
    }
    EXPECT_EQ(MinMax(2, 2).random(), 2.f);
    EXPECT_EQ(MinMaxInt(INT32_MIN, INT32_MAX).isInRange(0), true);
    EXPECT_TRUE(MinMaxInt(1, 3).isInRange(1) && MinMaxInt(1, 3).isInRange(3));
    EXPECT_FALSE(MinMaxInt(1, 3).isInRange(0) || MinMaxInt(1, 3).isInRange(4));
    GameRandom::Script s;
    MinMaxInt(1, 3).random();
    // The inclusive maximum 3 becomes the exclusive bound 4 of the integer draw.
    EXPECT_EQ(s.intCalls[0], (std::pair<int, int>{1, 4}));

    PairRowCol cell;
    // Index 7 in rows of 3 columns is row 7 / 3 = 2 and column 7 % 3 = 1.
    cell.fromMatrixIndex(7, 3);
    EXPECT_EQ(cell.row, 2);
    EXPECT_EQ(cell.col, 1);
    EXPECT_EQ(cell.fromMatrixIndex(0, 3).ToString(), "(0,0)");
    cell.fromMatrixIndex(5, 0);  // no cells: reported, unchanged
    EXPECT_EQ(cell.row, 0);
    using NamedCount = Pair<std::string, int>;
    EXPECT_TRUE(NamedCount("a", 1).isEqual(NamedCount("a", 1)));
    EXPECT_FALSE(PairInt(1, 2).isEqual(PairInt(2, 1)));
    const auto j = nlohmann::json::parse(R"({"min": 2, "max": 5})");
    EXPECT_EQ(j.get<MinMaxInt>().max, 5);
}

}  // namespace
