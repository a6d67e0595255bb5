#pragma once
// The texts of the sign-in choice: the title with the sign-in's sprite and the info text with
// the account it signs in to, both from localization terms with a "platform" placeholder.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class Label_i2L;

class LoginSocialView : public engine::Behaviour {
  public:
    engine::Ref<Label_i2L> Title;
    std::string titleSheet = "Login", titleKey = "SocialTitle";
    engine::Ref<Label_i2L> Info;
    std::string infoSheet = "Login", infoKey = "SocialInfo";

    void OnStart() override;
};

}  // namespace dusk
