// The forced-update check: "App Values" against the installed version.
#include <optional>
#include <string>

#include "core/startup/UpdateController.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "tests/core/startup_fixture.h"

namespace dusk::test {
namespace {

// One fetched value set against one installed version, with the two results to check: whether an
// update is forced and whether an error is logged.
struct UpdateCase {
    const char* name;
    std::optional<std::string> appValues;  // none: the key is absent
    const char* installed;
    bool update;
    bool error;
};
void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

class UpdateControllerTest : public EngineTest {
  protected:
    // The fake service is installed before the controller is added, so the controller never meets
    // another one. The popup starts inactive; if it is active later, the check has opened it.
    void SetUp() override {
        EngineTest::SetUp();
        remote = std::make_shared<FakeRemoteConfig>();
        platform::RemoteConfigService::Install(remote);
        engine::Scene& scene = LoadEmptyScene();
        engine::SceneObject& o = scene.CreateObject("UpdateController");
        controller = &o.AddComponent<UpdateController>();
        engine::SceneObject& popup = o.CreateChild("UpdatePopup");
        popup.SetActive(false);
        controller->UpdatePopup = popup;
    }
    // The values must be stored under the environment before it is selected and fetched. One frame
    // then runs before a test looks at the popup.
    void Fetch(const std::string& values) {
        remote->environments["env"] = values;
        remote->SetEnvironmentID("env");
        remote->FetchConfigs();
        RunFrames(1);
    }
    // Counts every error in the recent log, whatever raised it, so an unrelated error fails these
    // tests too.
    static int Errors() {
        int n = 0;
        for (const auto& l : engine::Log::Recent())
            if (l.level == engine::LogLevel::Error) ++n;
        return n;
    }

    std::shared_ptr<FakeRemoteConfig> remote;
    // Not owned by the fixture: AddComponent creates it and returns a reference.
    UpdateController* controller = nullptr;
};

class UpdateVersionTest : public UpdateControllerTest,
                          public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateVersionTest, ForcesAnUpdateOnlyForAStrictlyNewerRequiredVersion) {
    const UpdateCase& c = GetParam();
    platform::AppInfo::SetVersion(c.installed);
    // The values are spliced in as raw JSON, so each case must supply a complete JSON value. A
    // case without any gets an empty object, in which the key is truly absent.
    Fetch(c.appValues ? "{\"App Values\": " + *c.appValues + "}" : "{}");
    EXPECT_EQ(controller->ShouldUpdate(), c.update);
    EXPECT_EQ(controller->UpdatePopup->activeSelf(), c.update);
    EXPECT_EQ(Errors(), c.error ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateVersionTest,
    ::testing::Values(
        UpdateCase{"KeyMissing", std::nullopt, "1.5", false, false},
        UpdateCase{"NoVersion", R"({})", "1.5", false, false},
        UpdateCase{"NoAndroid", R"({"version": {"ios": 9}})", "1.5", false, false},
        UpdateCase{"Equal", R"({"version": {"android": 1.5}})", "1.5", false, false},
        UpdateCase{"EqualInexactDecimal", R"({"version": {"android": 1.27}})", "1.27", false,
                   false},
        UpdateCase{"Older", R"({"version": {"android": 1.4}})", "1.5", false, false},
        UpdateCase{"Newer", R"({"version": {"android": 1.51}})", "1.5", true, false},
        UpdateCase{"NewerWholeNumber", R"({"version": {"android": 2}})", "1.5", true, false},
        UpdateCase{"InstalledVersionUnreadable", R"({"version": {"android": 2}})", "1.2.3", false,
                   true},
        UpdateCase{"VersionNotAnObject", R"({"version": "2.0"})", "1.5", false, true},
        UpdateCase{"AndroidNotANumber", R"({"version": {"android": "two"}})", "1.5", false, true},
        UpdateCase{"FarBeyondTheVersionRange", R"({"version": {"android": 1e300}})", "1.5", false,
                   true},
        UpdateCase{"JustBeyondTheVersionRange", R"({"version": {"android": 3.5e38}})", "1.5", false,
                   true},
        UpdateCase{"BelowTheVersionRange", R"({"version": {"android": -1e300}})", "1.5", false,
                   true},
        UpdateCase{"TooLargeForANumber", R"({"version": {"android": 1e400}})", "1.5", false, true},
        // 3.4e38 fits a float but no build will ever carry it: it once locked every player out.
        UpdateCase{"ImplausiblyLarge", R"({"version": {"android": 3.4e38}})", "1.5", false, true},
        UpdateCase{"JustAboveTheBound", R"({"version": {"android": 1000.5}})", "1.5", false, true},
        UpdateCase{"LargestVersion", R"({"version": {"android": 1000}})", "1.5", true, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Fetch is not called here, so the controller has to answer without any configuration, and
// quietly: a missing one is not an error.
TEST_F(UpdateControllerTest, NoValuesFetchedYetMeansNoUpdate) {
    platform::AppInfo::SetVersion("1.5");
    EXPECT_FALSE(controller->ShouldUpdate());
    EXPECT_FALSE(controller->UpdatePopup->activeSelf());
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace dusk::test
