// Process values: the start state they return to at a process reset, and the order of resets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Reset.h"

using namespace dusk::engine;

namespace {

// Every value here is static, as the holder's contract asks: its reset outlives the test.

TEST(ProcessValueTest, ResetPutsTheStartValueBack) {
    static ProcessValue<std::vector<std::string>> layers{"Default"};
    static ProcessValue<int> lives{3};
    // A unique_ptr cannot be copied, so this one also shows that the holder accepts a move-only
    // type; with no arguments its start state is null.
    static ProcessValue<std::unique_ptr<int>> slot;
    layers->push_back("UI");
    *lives = 0;
    *slot = std::make_unique<int>(7);

    RunProcessResets();

    EXPECT_EQ(*layers, std::vector<std::string>{"Default"});
    EXPECT_EQ(*lives, 3);
    EXPECT_EQ(*slot, nullptr);
}

TEST(ProcessValueTest, StartIsACopyOfTheArgumentsNotWhatTheyBecameLater) {
    std::string name = "first";
    static ProcessValue<std::string> value{name};
    // A holder that kept a reference to `name` would come back as "changed" after the reset.
    name = "changed";
    *value = "written";

    RunProcessResets();

    EXPECT_EQ(*value, "first");
}

struct Tally {
    int kept = 0;
    int resets = 0;
    std::vector<int> items;
};

TEST(ProcessValueTest, ResetByLeavesWhatTheFunctionKeeps) {
    static auto tally = ProcessValue<Tally>::ResetBy([](Tally& t) {
        ++t.resets;
        t.items.clear();
    });
    const int before = tally->resets;  // other tests' resets may have run already
    tally->kept = 7;
    tally->items = {1, 2};
    // Taken before the reset, so that a value rebuilt at another place would show.
    const Tally* address = &*tally;

    RunProcessResets();

    EXPECT_EQ(tally->resets, before + 1);
    EXPECT_EQ(tally->kept, 7);
    EXPECT_TRUE(tally->items.empty());
    EXPECT_EQ(&*tally, address);
}

TEST(ProcessValueTest, ResetByStartsFromTheDefaultWithoutCallingTheFunction) {
    // Had construction run the function, `kept` would be -1 instead of the 0 its initialiser
    // gives.
    static auto tally = ProcessValue<Tally>::ResetBy([](Tally& t) { t.kept = -1; });
    EXPECT_EQ(tally->kept, 0);
}

TEST(ProcessValueTest, StartByBuildsTheStartAndRebuildsItInPlace) {
    // `assign` overwrites whatever the vector holds, so the function yields the same two names at
    // the start and again after "SFX" was added.
    static auto groups =
        ProcessValue<std::vector<std::string>>::StartBy([](std::vector<std::string>& g) {
            g.assign({"Master", "Music"});
        });
    EXPECT_EQ(*groups, (std::vector<std::string>{"Master", "Music"}));
    groups->push_back("SFX");
    const auto* address = &*groups;

    RunProcessResets();

    EXPECT_EQ(*groups, (std::vector<std::string>{"Master", "Music"}));
    EXPECT_EQ(&*groups, address);
}

TEST(ProcessValueTest, ValuesBuiltLaterAreResetFirst) {
    // Static because the functions below use it without a capture and later resets in this process
    // still call them.
    static std::vector<std::string> order;
    // Local statics are initialised as control reaches them, which makes this the earlier of the
    // two.
    [[maybe_unused]] static auto older =
        ProcessValue<int>::ResetBy([](int&) { order.push_back("older"); });
    [[maybe_unused]] static auto newer =
        ProcessValue<int>::ResetBy([](int&) { order.push_back("newer"); });
    // Drops names left by resets that ran before, as when the test is repeated in one process.
    order.clear();

    RunProcessResets();

    EXPECT_EQ(order, (std::vector<std::string>{"newer", "older"}));
}

}  // namespace
