#pragma once
// A misc database for the tombs' tests: the tomb tokens (and hearts, the fallback).
namespace dusk::test {

inline constexpr const char* kTokenMiscJson = R"({"Kind": "Misc", "Fallback": "Hearts",
  "Items": [
    {"name": "Hearts", "ID": "misc-hearts", "Currencies": ["Hearts"]},
    {"name": "Token", "ID": "misc-token", "Currencies": ["TombsToken"]}]})";

}  // namespace dusk::test
