#pragma once
// TutorialInfoCardAsset, TutorialInfoCardAssetSimpleText, TutorialInfoCardAssetTextAndImages:
// one page of a tutorial info-card stack. Stand-ins until the info cards are built: the two
// kinds carry their content and nothing reads the base's.
#include <string_view>

#include "engine/Resources.h"
#include "liveops/InfoCardContent.h"
#include "platform/Json.h"

namespace dusk::tutorial {

class TutorialInfoCardAsset : public engine::ConfigAsset {
  public:
    InfoCardContent baseContent;
};

class TutorialInfoCardAssetSimpleText : public TutorialInfoCardAsset {
  public:
    InfoCardContentSimpleText content;
    void Bind(std::string_view json) override { platform::json::Read(json, content); }
};

class TutorialInfoCardAssetTextAndImages : public TutorialInfoCardAsset {
  public:
    InfoCardContentTextAndImages content;
    void Bind(std::string_view json) override { platform::json::Read(json, content); }
};

}  // namespace dusk::tutorial
