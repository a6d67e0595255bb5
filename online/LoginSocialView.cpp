/*
 * Fills both texts once, at start, by handing each label its sheet, its key and a value for the
 * placeholder: a sprite tag for the title, the local user for the info. A label that is not set is
 * skipped.
 */
#include "online/LoginSocialView.h"

#include "core/text/Label_i2L.h"
#include "platform/backend/PlatformSignIn.h"

namespace dusk {

void LoginSocialView::OnStart() {
    Behaviour::OnStart();
    if (Label_i2L* title = Title.get()) {
        TextReplace::KeyValuePairs pairs;
        pairs["platform"] = "<sprite name=\"icon_play_games\">";
        title->SetDynamicLabel(titleSheet, titleKey, pairs, true);
    }
    if (Label_i2L* info = Info.get()) {
        // The desktop's sign-in is the local user's account.
        TextReplace::KeyValuePairs pairs;
        pairs["platform"] = platform::PlatformSignIn::LocalUser();
        info->SetDynamicLabel(infoSheet, infoKey, pairs, true);
    }
}

}  // namespace dusk
