#pragma once
// InfoCardContent, InfoCardContentSimpleText, InfoCardContentTextAndImages: what one tutorial
// info card says, by localization term, and for the text-and-images kind the pictures with it.
#include <string>
#include <vector>

#include "platform/Record.h"

namespace dusk::tutorial {

struct InfoCardContent {
    std::string headerLocalizationSheet;
    std::string headerLocalizationKey;
    // Polymorphic, so a card's template can tell which kind of content it was given.
    virtual ~InfoCardContent() = default;
};
DUSK_RECORD(InfoCardContent, "_Quillmoss.Tutorial.InfoCardContent", (),
            (headerLocalizationSheet, headerLocalizationKey))

struct InfoCardContentSimpleText : InfoCardContent {
    std::string messageLocalizationSheet;
    std::string messageLocalizationKey;
};
DUSK_RECORD(InfoCardContentSimpleText, "_Quillmoss.Tutorial.InfoCardContentSimpleText",
            (InfoCardContent), (messageLocalizationSheet, messageLocalizationKey))

struct InfoCardContentTextAndImages : InfoCardContent {
    std::string messageLocalizationSheet;
    std::string messageLocalizationKey;
    std::vector<std::string> icons;  // sprite names
    bool allignIconsTop = false;
    bool childForceExpandWidth = false;
};
DUSK_RECORD(InfoCardContentTextAndImages, "_Quillmoss.Tutorial.InfoCardContentTextAndImages",
            (InfoCardContent),
            (messageLocalizationSheet, messageLocalizationKey, icons, allignIconsTop,
             childForceExpandWidth))

}  // namespace dusk::tutorial
