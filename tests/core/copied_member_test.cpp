// Asset files whose "remoteData" repeats "data": the repeat is found only where it is plainly a
// byte-for-byte copy, and binding such a file leaves the asset exactly as the full read of the
// text does, values and errors alike.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/config/CopiedMember.h"
#include "core/config/RemoteReferenceData.h"
#include "platform/FormatError.h"
#include "platform/Json.h"

namespace dusk {
namespace {

struct Stance {
    int health = 10;
    std::string name = "imp";
    std::vector<int> waves;
};
DUSK_RECORD(Stance, "Stance", (), (health, name, waves))

using StanceReference = RemoteReferenceData<Stance>;
using StanceListReference = RemoteReferenceData<std::vector<Stance>>;

struct CutCase {
    const char* text;
    std::optional<std::string> rest;
};

TEST(CopiedMemberTest, FindsOnlyAPlainByteForByteCopy) {
    const CutCase cases[] = {
        // The copy in the middle goes with its own comma; the last one with the comma before.
        {R"({"data": [1, {"a": "x,}"}], "remoteData": [1, {"a": "x,}"}], "remoteKey": "k"})",
         R"({"data": [1, {"a": "x,}"}],  "remoteKey": "k"})"},
        {"{\n  \"remoteKey\": \"k\",\n  \"data\": 5,\n  \"remoteData\": 5\n}",
         "{\n  \"remoteKey\": \"k\",\n  \"data\": 5\n}"},
        {R"({"remoteData": "a\"b", "data": "a\"b"})", R"({ "data": "a\"b"})"},
        // Equal values written apart are not a copy, nor is a missing or empty pair.
        {R"({"data": [1, 2], "remoteData": [1,2]})", std::nullopt},
        {R"({"data": {"health": 1}, "remoteData": {"health": 2}})", std::nullopt},
        {R"({"data": 1, "remoteData": 12})", std::nullopt},
        {R"({"data": [1], "remoteData": [1]]})", std::nullopt},
        {R"({"data": "a", "remoteData": "a"b"})", std::nullopt},
        {R"({"data": 1})", std::nullopt},
        {R"({"remoteData": 1})", std::nullopt},
        {"{}", std::nullopt},
        {"[]", std::nullopt},
        // Keys the JSON layer could also take for either are left to the full read.
        {R"({"data": 1, "remoteData": 1, "RemoteData": 2})", std::nullopt},
        {R"({"Data": 1, "remoteData": 1})", std::nullopt},
        {R"({"data": 1, "data": 1, "remoteData": 1})", std::nullopt},
        {R"({"data": 1, "remote\u0044ata": 1})", std::nullopt},
        // A nested "remoteData" is part of a value, not a member.
        {R"({"data": {"remoteData": 1}, "other": {"remoteData": 1}})", std::nullopt},
        // Text the scan cannot follow.
        {R"({"data": [1, 2, "remoteData": [1, 2]})", std::nullopt},
        {R"({"data": 1 "remoteData": 1})", std::nullopt},
        {R"({"data": 1, "remoteData": 1)", std::nullopt},
        {R"({"data": "open, "remoteData": "open})", std::nullopt},
        {"", std::nullopt},
    };
    for (const CutCase& c : cases)
        EXPECT_EQ(WithoutCopiedMember(c.text, "data", "remoteData"), c.rest) << c.text;
}

// The asset after binding `text`, or the error, as one comparable text.
template <class Asset>
std::string Outcome(Asset& asset, const std::string& text, bool fullRead) {
    try {
        if (fullRead)
            platform::json::Read(text, asset);
        else
            asset.Bind(text);
    } catch (const platform::FormatError& e) {
        return std::string("error: ") + e.what() + " / " + platform::json::Write(asset);
    }
    return platform::json::Write(asset);
}

TEST(CopiedMemberTest, BindingGivesWhatTheFullReadGives) {
    // The record keeps what absent keys leave: the remote value is bound onto its own earlier
    // value, not copied from the local one.
    const std::string records[] = {
        R"({"data": {"health": 3}, "remoteData": {"health": 3}, "remoteKey": "k"})",
        R"({"data": {"name": "a", "waves": [1, 2]}, "remoteData": {"name": "a", "waves": [1, 2]}})",
        R"({"remoteKey": "k", "data": null, "remoteData": null})",
        // Errors: in the copied value, in a member bound before or after it, in the syntax.
        R"({"data": {"health": "x"}, "remoteData": {"health": "x"}})",
        R"({"data": {"health": 3}, "remoteData": {"health": 3}, "remoteKey": 7})",
        R"({"json": 1, "data": {"health": 3}, "remoteData": {"health": 3}})",
        R"({"data": {"health": 3,}, "remoteData": {"health": 3,}})",
        R"({"data": {"health": 3}, "remoteData": {"health": 3}, "useTasks": tru})",
        R"({"data": {"waves": [1, 99999999999]}, "remoteData": {"waves": [1, 99999999999]}})",
    };
    for (const std::string& text : records)
        for (const bool filled : {false, true}) {
            StanceReference fast, full;
            if (filled) {
                fast.data = full.data = Stance{1, "local", {4}};
                fast.remoteData = full.remoteData = Stance{2, "remote", {5, 6}};
            }
            EXPECT_EQ(Outcome(fast, text, false), Outcome(full, text, true))
                << text << (filled ? " (filled)" : "");
        }

    const std::string lists[] = {
        R"({"data": [{"health": 1}, {"name": "b"}], "remoteData": [{"health": 1}, {"name": "b"}]})",
        R"({"data": [{"waves": {}}], "remoteData": [{"waves": {}}]})",
        R"({"data": [], "remoteData": []})",
    };
    for (const std::string& text : lists) {
        StanceListReference fast, full;
        fast.remoteData = full.remoteData = {Stance{2, "remote", {}}};
        EXPECT_EQ(Outcome(fast, text, false), Outcome(full, text, true)) << text;
    }
}

}  // namespace
}  // namespace dusk
