// The mailbox on the embedded back end: the load with the version filter, the mails built from
// the catalogue, reading, ordering, deleting, claiming one and all, a mail the back end removed,
// and a claim cut off by a kill at each of its steps, which still pays exactly once.
#include <memory>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "online/IMailboxRewards.h"
#include "online/PlayFabMailboxService.h"
#include "tests/online/OnlineTest.h"

namespace dusk::test {
namespace {

using play_fab::MailboxItem;
using play_fab::PlayFabMailboxService;
namespace code = platform::backend_code;

// Pays into the notes save: currency into Count, skin ids into Values.
class NotePayer final : public IMailboxRewards {
  public:
    bool ready = true;
    bool Ready() override { return ready; }
    void AddCurrency(CurrencyType, double amount) override {
        NoteSave n = Held();
        n.Count += static_cast<int32_t>(amount);
        DataManager::Enqueue(NoteKeeper::StaticKey, platform::Object(n));
    }
    void AddSkin(EquipmentType type, int id) override {
        NoteSave n = Held();
        n.Values.push_back(id * 10 + static_cast<int>(type));
        DataManager::Enqueue(NoteKeeper::StaticKey, platform::Object(n));
    }
    static NoteSave Held() {
        NoteKeeper keeper;
        const platform::Object o = DataManager::LoadSave(keeper);
        const NoteSave* n = o.Get<NoteSave>();
        return n ? *n : NoteSave{};
    }
};

class MailboxTest : public OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        previous = IMailboxRewards::Registered();
        IMailboxRewards::Register(&payer);
    }
    void TearDown() override {
        IMailboxRewards::Register(previous);
        OnlineTest::TearDown();
    }
    static PlayFabMailboxService& Mailbox() { return *play_fab::PlayFabManager::MailboxService(); }

    // Logs in once (the login starts a mailbox load).
    void EnsurePlayer() {
        if (!player.empty()) return;
        ASSERT_TRUE(LogIn(false));
        player = Auth().PlayFabId();
    }
    // Logged in, with the mails sent so far loaded.
    void Start() {
        EnsurePlayer();
        Reload();
    }
    // A mail of `nether` Nether for the logged-in player (before Start: the folder's only one).
    std::string Send(const std::string& itemId, uint32_t nether, const std::string& custom = "",
                     const std::string& itemClass = "MailboxItem") {
        platform::CatalogItem item;
        item.itemId = itemId;
        item.itemClass = itemClass;
        item.displayName = "Title " + itemId;
        item.tags = {"a", "b"};
        item.customData = custom;
        item.container = platform::CatalogContainer{platform::CurrencyAmounts{{"NE", nether}},
                                                    std::vector<std::string>{}};
        backend->PutCatalogItem("test", item);
        return *backend->GrantItem(PlayerOrOnly(), "test", itemId);
    }
    std::string PlayerOrOnly() {
        EnsurePlayer();
        return player;
    }
    void Reload() {
        Mailbox().LoadMailbox();
        ASSERT_TRUE(RunUntil([] { return Mailbox().Initialized(); }));
    }
    bool Settled() {
        return RunUntil([] { return !Mailbox().ClaimRunning(); });
    }
    std::shared_ptr<MailboxItem> Mail(const std::string& instance) {
        auto it = Mailbox().inboxLookup.find(instance);
        return it == Mailbox().inboxLookup.end() ? nullptr : it->second;
    }
    // The game killed and started again on the same folders.
    void KillAndRestart() {
        backend.reset();  // the back end's queued work still ends, as a server's would
        Restart();
        StartGame();
        player.clear();
        Start();
    }
    size_t Inventory() {
        auto r = Await(platform::GameBackend::Instance().GetUserInventory());
        return r.ok() ? r.value->size() : 999;
    }
    template <class T>
    static T Await(const platform::Operation<T>& op) {
        RunUntil([&] { return op.IsDone(); });
        return op.Get();
    }

    NotePayer payer;
    IMailboxRewards* previous = nullptr;
    std::string player;
};

TEST(MailboxCurrencyCodes, MapToTheirCurrenciesAndAnyOtherToNether) {
    const std::vector<std::pair<std::string, CurrencyType>> cases = {
        {"NE", CurrencyType::Nether}, {"SO", CurrencyType::Souls},    {"BL", CurrencyType::Blood},
        {"HE", CurrencyType::Hearts}, {"PU", CurrencyType::Pumpkins}, {"CO", CurrencyType::Cookies},
        {"XX", CurrencyType::Nether}, {"", CurrencyType::Nether},     {"so", CurrencyType::Nether}};
    for (const auto& [text, currency] : cases)
        EXPECT_EQ(play_fab::CurrencyOfCode(text), currency) << text;
}

TEST_F(MailboxTest, TheLoadKeepsMailItemsTheVersionAllowsAsTheirClasses) {
    EnsurePlayer();
    struct Case {
        std::string itemId, custom, itemClass;
        bool shown;
        const char* kind;
    };
    const std::vector<Case> cases = {
        {"mailbox_old", R"({"MIN_APP_VERSION":1.4})", "MailboxItem", true, "plain"},
        {"mailbox_now", R"({"MIN_APP_VERSION":1.5})", "MailboxDailyQuestItem", true, "daily"},
        {"mailbox_new", R"({"MIN_APP_VERSION":1.6})", "MailboxItem", false, ""},
        {"mailbox_bare", "", "MailboxWeeklyQuestItem", true, "weekly"},
        {"mailbox_odd", "", "SomethingElse", true, "plain"},
        {"potion", "", "MailboxItem", false, ""},  // not a mail
    };
    std::vector<std::string> ids;
    for (const Case& c : cases) ids.push_back(Send(c.itemId, 5, c.custom, c.itemClass));
    Reload();
    EXPECT_EQ(Mailbox().State, PlayFabMailboxService::Status::Loaded);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].itemId);
        const auto mail = Mail(ids[i]);
        ASSERT_EQ(mail != nullptr, cases[i].shown);
        if (!mail) continue;
        const std::string kind =
            dynamic_cast<play_fab::MailboxDailyQuestItem*>(mail.get())    ? "daily"
            : dynamic_cast<play_fab::MailboxWeeklyQuestItem*>(mail.get()) ? "weekly"
                                                                          : "plain";
        EXPECT_EQ(kind, cases[i].kind);
        EXPECT_EQ(mail->Text1(), "Title " + cases[i].itemId);
        EXPECT_EQ(mail->Text2(), "a,b");
        EXPECT_EQ(mail->CatalogVersion(), "test");
        EXPECT_GT(mail->Date().ticks, 0);
        ASSERT_EQ(mail->Rewards().size(), 1u);
    }
    // The newer build shows the hidden one.
    platform::AppInfo::SetVersion("1.6");
    Reload();
    EXPECT_NE(Mail(ids[2]), nullptr);
}

TEST_F(MailboxTest, ABundleAContainerAndItsSkinsBecomeRewardsAndBadContainersAreLeftOut) {
    EnsurePlayer();
    platform::CatalogItem skin;
    skin.itemId = "skin_2_14";
    skin.itemClass = "NecromancerSkin";
    skin.customData = R"({"Id":14,"Type":2})";
    backend->PutCatalogItem("test", skin);
    platform::CatalogItem full;
    full.itemId = "mailbox_full";
    full.bundleVirtualCurrencies = platform::CurrencyAmounts{{"BL", 3}};
    full.container = platform::CatalogContainer{platform::CurrencyAmounts{{"SO", 4}},
                                                std::vector<std::string>{"skin_2_14"}};
    platform::CatalogItem noList = full;
    noList.itemId = "mailbox_nolist";
    noList.container->itemContents.reset();
    platform::CatalogItem unknown = full;
    unknown.itemId = "mailbox_unknown";
    unknown.container->itemContents = std::vector<std::string>{"skin_9_9"};
    for (const auto& item : {full, noList, unknown}) backend->PutCatalogItem("test", item);
    const std::string fullId = *backend->GrantItem(player, "test", "mailbox_full");
    const std::string noListId = *backend->GrantItem(player, "test", "mailbox_nolist");
    const std::string unknownId = *backend->GrantItem(player, "test", "mailbox_unknown");
    Reload();

    const auto mail = Mail(fullId);
    ASSERT_NE(mail, nullptr);
    ASSERT_EQ(mail->Rewards().size(), 3u);
    const auto* blood = mail->Rewards()[0].Get<play_fab::MailboxItemCurrencyReward>();
    const auto* souls = mail->Rewards()[1].Get<play_fab::MailboxItemCurrencyReward>();
    const auto* skinReward = mail->Rewards()[2].Get<play_fab::MailboxSkinReward>();
    ASSERT_TRUE(blood && souls && skinReward);
    EXPECT_EQ(blood->Currency, CurrencyType::Blood);
    EXPECT_EQ(blood->Value, 3u);
    EXPECT_EQ(souls->Currency, CurrencyType::Souls);
    EXPECT_EQ(skinReward->Id, 14);
    EXPECT_EQ(skinReward->Type, EquipmentType::Staff);
    EXPECT_EQ(Mail(noListId), nullptr);
    EXPECT_EQ(Mail(unknownId), nullptr);
    EXPECT_GE(CountLines("a mail cannot be built"), 2);

    Mailbox().ClaimMail(mail);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(NotePayer::Held().Count, 7);
    EXPECT_EQ(NotePayer::Held().Values, std::vector<int32_t>{142});
}

TEST_F(MailboxTest, ReadOrderDeleteAndDeleteAll) {
    const std::string one = Send("mailbox_1", 1);
    Send("mailbox_2", 2);
    const std::string textOnly = [&] {
        platform::CatalogItem item;
        item.itemId = "mailbox_text";
        item.displayName = "News";
        backend->PutCatalogItem("test", item);
        return *backend->GrantItem(PlayerOrOnly(), "test", "mailbox_text");
    }();
    Start();
    ASSERT_EQ(Mailbox().OrderedInbox->size(), 3u);
    EXPECT_EQ(Mailbox().NotificationCount(), 3);
    EXPECT_TRUE(Mailbox().ReadyToClaim());

    int updates = 0;
    Mailbox().OnInboxUpdated.AddLambda([&] { ++updates; });
    EXPECT_EQ(Mailbox().Next()->ItemInstanceId(), textOnly) << "the newest first";
    const auto first = Mail(one);
    Mailbox().ReadMail(first->ItemInstanceId());
    EXPECT_TRUE(first->IsRead());
    Mailbox().SortInbox();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Mailbox().OrderedInbox->back(), first) << "read after unread";

    // Text-only mails are claimed without the back end paying anything.
    Mailbox().ClaimMail(Mail(textOnly));
    ASSERT_TRUE(Settled());
    Mailbox().ReadMail(textOnly);
    EXPECT_EQ(Mailbox().OrderedInbox->back()->ItemInstanceId(), textOnly) << "claimed last";
    EXPECT_EQ(Mailbox().NotificationCount(), 2);

    Mailbox().DeleteAll();  // only the read and claimed one
    EXPECT_EQ(Mailbox().OrderedInbox->size(), 2u);
    EXPECT_FALSE(Mailbox().Exists(textOnly));
    Mailbox().DeleteMail(first->ItemInstanceId());
    EXPECT_EQ(Mailbox().OrderedInbox->size(), 1u);
    // Kept across a start; a deleted mail the back end still holds comes back as new.
    Reload();
    EXPECT_EQ(Mailbox().OrderedInbox->size(), 2u);
    ASSERT_NE(Mail(one), nullptr);
    EXPECT_FALSE(Mail(one)->IsRead());
}

TEST_F(MailboxTest, ClaimOneAndAllPayOnceAndConsumeTheMails) {
    Send("mailbox_1", 10);
    Send("mailbox_2", 20);
    Send("mailbox_3", 40);
    Start();
    backend->SetLatencyFrames(3);
    const auto one = Mailbox().Next();
    Mailbox().ClaimMail(one);
    Mailbox().ClaimMail(Mailbox().OrderedInbox->back());  // refused: one claim at a time
    EXPECT_EQ(Mailbox().claimCount, 1);
    ASSERT_TRUE(Settled());
    const auto* paid = one->Rewards()[0].Get<play_fab::MailboxItemCurrencyReward>();
    EXPECT_EQ(NotePayer::Held().Count, static_cast<int32_t>(paid->Value));
    EXPECT_EQ(Inventory(), 2u);

    Mailbox().ClaimAll();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(NotePayer::Held().Count, 70);
    EXPECT_EQ(Inventory(), 0u);
    EXPECT_FALSE(Mailbox().ReadyToClaim());

    // Nothing left: nothing is sent and no claim stays open.
    Mailbox().ClaimAll();
    EXPECT_EQ(Mailbox().claimCount, 0);
    EXPECT_FALSE(Mailbox().ClaimRunning());
    // Claimed mails already paid never pay again.
    Mailbox().ClaimMail(one);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(NotePayer::Held().Count, 70);
}

TEST_F(MailboxTest, AWalletThatIsNotReadyLeavesTheMailWithTheBackEnd) {
    Send("mailbox_1", 10);
    Start();
    payer.ready = false;
    Mailbox().ClaimAll();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(Mailbox().Next()->IsClaimed());
    EXPECT_EQ(Inventory(), 1u);
    payer.ready = true;
    Mailbox().ClaimAll();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(NotePayer::Held().Count, 10);
}

TEST_F(MailboxTest, AMailTheBackEndRemovedPaysNothingAndIsReadAndClaimed) {
    const std::string id = Send("mailbox_1", 10);
    Start();
    ASSERT_TRUE(Await(platform::GameBackend::Instance().UnlockContainerInstance("test", id)).ok());
    Mailbox().UpdateInbox();
    ASSERT_TRUE(RunUntil([&] { return Mail(id)->IsClaimed(); }));
    EXPECT_TRUE(Mail(id)->IsRead());
    EXPECT_EQ(NotePayer::Held().Count, 0);
    EXPECT_EQ(Mailbox().NotificationCount(), 0);
}

TEST_F(MailboxTest, AFailedLoadKeepsTheSavedMails) {
    Send("mailbox_1", 10);
    Start();
    Pump();
    backend->InjectError("GetUserInventory", code::kServiceUnavailable);
    Reload();
    EXPECT_EQ(Mailbox().State, PlayFabMailboxService::Status::Failed);
    EXPECT_EQ(Mailbox().inboxLookup.size(), 1u);
}

// A kill at each step of a claim, the steps of its one commit of the payment and the granted id
// among them, then a new start and a claim of what is left: paid once.
TEST_F(MailboxTest, AClaimKilledAtAnyStepPaysExactlyOnce) {
    using Step = DataManager::CommitStep;
    enum class Kill {
        BeforeTheClaim,
        InTheCommit,
        AfterTheGrantWasWritten,
        AfterTheBackEndConsumed,
        AtTheEnd
    };
    struct Case {
        Kill kill;
        Step step = Step::TemporariesWritten;  // InTheCommit only
        bool paidAtRestart = false;            // the payment on disk when the game starts again
    };
    const std::vector<Case> cases = {
        {Kill::BeforeTheClaim},
        // Before the journal nothing was replaced; from it on the start finishes the commit.
        {Kill::InTheCommit, Step::TemporariesWritten, false},
        {Kill::InTheCommit, Step::JournalWritten, true},
        {Kill::InTheCommit, Step::OneRenamed, true},
        {Kill::InTheCommit, Step::AllRenamed, true},
        {Kill::AfterTheGrantWasWritten, {}, true},
        {Kill::AfterTheBackEndConsumed, {}, true},
        {Kill::AtTheEnd, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.kill) << "/" << static_cast<int>(c.step));
        TearDown();
        SetUp();
        player.clear();
        const std::string id = Send("mailbox_1", 25);
        Start();
        switch (c.kill) {
            case Kill::BeforeTheClaim:
                break;
            case Kill::InTheCommit:
                DataManager::CommitCut = [&](Step step) { return step == c.step; };
                Mailbox().ClaimAll();
                DataManager::CommitCut = nullptr;
                // Nothing asks the back end to consume a mail whose grant is not on disk.
                EXPECT_EQ(Inventory(), 1u);
                break;
            case Kill::AfterTheGrantWasWritten:
                // The request never reaches the back end.
                backend->InjectError("UnlockContainerInstance", code::kServiceUnavailable);
                Mailbox().ClaimAll();
                break;
            case Kill::AfterTheBackEndConsumed:
                backend->SetLatencyFrames(1000);
                Mailbox().ClaimAll();
                backend->PlayerIds();  // the worker has done the calls before this one
                break;
            case Kill::AtTheEnd:
                Mailbox().ClaimAll();
                ASSERT_TRUE(Settled());
                break;
        }
        KillAndRestart();
        ASSERT_TRUE(Settled());
        // The payment and the mark came back together: paid and not offered again, or
        // neither and still open.
        EXPECT_EQ(NotePayer::Held().Count, c.paidAtRestart ? 25 : 0);
        if (c.kill != Kill::BeforeTheClaim) {
            EXPECT_EQ(Mail(id)->IsClaimed(), c.paidAtRestart);
        }
        Mailbox().ClaimAll();
        ASSERT_TRUE(Settled());
        EXPECT_EQ(NotePayer::Held().Count, 25);
        EXPECT_EQ(Inventory(), 0u);
        ASSERT_EQ(Mailbox().OrderedInbox->size(), 1u);
        EXPECT_TRUE(Mailbox().Next()->IsClaimed());
    }
}

TEST_F(MailboxTest, ResetForgetsTheMailsAndDropsLateAnswers) {
    Send("mailbox_1", 10);
    Start();
    backend->SetLatencyFrames(3);
    Mailbox().UpdateInbox();
    Mailbox().Reset();
    RunFrames(10);
    EXPECT_EQ(Mailbox().State, PlayFabMailboxService::Status::None);
    EXPECT_TRUE(Mailbox().inboxLookup.empty());
    EXPECT_EQ(Mailbox().NotificationCount(), 0);
}

}  // namespace
}  // namespace dusk::test
