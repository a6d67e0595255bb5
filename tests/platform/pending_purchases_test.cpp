/*
 * Exercises a file-backed list of store completions by opening new PendingPurchases objects on the
 * same path, as a restarted process would. Add issues a completion with a receipt made from a key,
 * ReceiptValid checks it with that key, and Finish takes it off the list. Credited ids are kept
 * apart from the pending ones and survive Finish. The files lie under the fixture's root_.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "platform/backend/DeviceId.h"
#include "platform/store/PendingPurchases.h"
#include "tests/support/DataDirTest.h"

namespace dusk::platform {
namespace {

namespace fs = std::filesystem;

class PendingPurchasesTest : public test::DataDirTest {
  protected:
    fs::path File() const { return root_ / "store.pending"; }
};

TEST_F(PendingPurchasesTest, ACompletionStaysPendingAcrossARestartUntilFinished) {
    const std::string key = StoreReceiptKey();
    StoreCompletion first, second;
    {
        PendingPurchases pending(File());
        first = pending.Add("blood_80", key);
        second = pending.Add("blood_80", key);
    }
    EXPECT_NE(first.transactionId, second.transactionId);
    EXPECT_TRUE(ReceiptValid(key, first));

    PendingPurchases restarted(File());  // killed before finishing: both come again
    // The vector comparison also fixes the order: completions come back in the order they were
    // added.
    EXPECT_EQ(restarted.Pending(), (std::vector<StoreCompletion>{first, second}));
    restarted.Finish(first.transactionId);
    // Finishing an unknown id must neither throw nor remove another entry.
    restarted.Finish("never-issued");
    EXPECT_EQ(PendingPurchases(File()).Pending(), std::vector<StoreCompletion>{second});
}

TEST_F(PendingPurchasesTest, TheStoreKeyIsOwnerOnlyStableAndNeverLogged) {
    const std::string key = StoreReceiptKey();
    EXPECT_EQ(StoreReceiptKey(), key);
    EXPECT_NE(key, DeviceSecret());
    // Exactly mode 0600; the mask drops bits outside the permission set before comparing.
    EXPECT_EQ(fs::status(root_ / "store.key").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    PendingPurchases(File()).Add("remove_ads", key);
    // Searched after Add has used the key, so lines logged by that call are covered too.
    for (const auto& line : engine::Log::Recent())
        EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
}

TEST_F(PendingPurchasesTest, CreditedIdsOutliveTheirFinishAndAFileWithoutThemStillReads) {
    fs::create_directories(root_);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // list opens it.
    std::ofstream(File())
        << R"({"pending":[{"transactionId":"t1","productId":"p","receipt":"r"}]})";
    {
        PendingPurchases pending(File());
        ASSERT_EQ(pending.Pending().size(), 1u) << "a file from before the credited list";
        EXPECT_FALSE(pending.Credited("t1"));
        pending.MarkCredited("t1");
    }
    PendingPurchases restarted(File());  // killed between the credit and the finish
    EXPECT_TRUE(restarted.Credited("t1"));
    EXPECT_EQ(restarted.Pending().size(), 1u);
    restarted.Finish("t1");
    EXPECT_TRUE(PendingPurchases(File()).Credited("t1")) << "a late copy is still recognised";
    EXPECT_TRUE(PendingPurchases(File()).Pending().empty());
}

TEST_F(PendingPurchasesTest, AReceiptChangedInAnyPartOrFromAnotherKeyIsRefused) {
    const StoreCompletion good = PendingPurchases(File()).Add("blood_80", "key-a");
    ASSERT_TRUE(ReceiptValid("key-a", good));
    EXPECT_FALSE(ReceiptValid("key-b", good));
    StoreCompletion c = good;
    c.productId = "blood_14000";
    EXPECT_FALSE(ReceiptValid("key-a", c));
    c = good;
    // Picks a character that surely differs: '0' becomes '1', anything else becomes '0'.
    c.transactionId[0] = c.transactionId[0] == '0' ? '1' : '0';
    EXPECT_FALSE(ReceiptValid("key-a", c));
    c = good;
    c.receipt.pop_back();
    EXPECT_FALSE(ReceiptValid("key-a", c));
    // The separator keeps the id boundary: ("ab","c") does not sign ("a","bc").
    EXPECT_NE(SignReceipt("k", "ab", "c"), SignReceipt("k", "a", "bc"));
}

TEST_F(PendingPurchasesTest, AFileThatDoesNotReadIsSetAsideAndTheListStartsEmpty) {
    fs::create_directories(root_);
    // Well-formed JSON with a number where the id should be a string, so the failure comes from
    // the types and not the syntax.
    std::ofstream(File()) << R"({"pending":[{"transactionId":1}]})";
    PendingPurchases pending(File());
    EXPECT_TRUE(pending.Pending().empty());
    EXPECT_TRUE(fs::exists(root_ / "store.pending.bad"));
}

TEST_F(PendingPurchasesTest, AFailedWriteLeavesNothingPending) {
    fs::create_directories(root_);
    std::ofstream(root_ / "blocker") << "x";  // a file where its folder should be
    PendingPurchases pending(root_ / "blocker" / "store.pending");
    EXPECT_THROW(pending.Add("blood_80", "k"), std::runtime_error);
    // The entry whose write failed must not stay in memory either, or it would be pending without
    // a record on disk.
    EXPECT_TRUE(pending.Pending().empty());
}

}  // namespace
}  // namespace dusk::platform
