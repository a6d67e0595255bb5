#pragma once
// TutorialInfoCardContent, TutorialInfoCardContentSimpleText,
// TutorialInfoCardContentTextAndImages, TutorialInfoCardContentFirstTimeMinionReveal: the
// content a tutorial info card instantiates. Stand-ins until the info cards are built: the
// kinds exist, their set-up and sequences do nothing yet.
#include "engine/Behaviour.h"

namespace dusk {
class Item;
}

namespace dusk::tutorial {

struct InfoCardContent;

class TutorialInfoCardContent : public engine::Behaviour {
  public:
    virtual void Setup(const InfoCardContent& /*content*/) {}
    virtual void Setup(const Item& /*item*/) {}
};

class TutorialInfoCardContentSimpleText : public TutorialInfoCardContent {};
class TutorialInfoCardContentTextAndImages : public TutorialInfoCardContent {};
class TutorialInfoCardContentFirstTimeMinionReveal : public TutorialInfoCardContent {};

}  // namespace dusk::tutorial
