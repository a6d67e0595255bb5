#include "scenes/LoginScreens.h"

#include <string>

#include "core/text/Label_i2L.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "online/CloudOverrideHandler.h"
#include "online/LinkSocialButton.h"
#include "online/LoginConnectView.h"
#include "online/LoginController.h"
#include "online/LoginSocialView.h"
#include "online/PlayfabUserView.h"
#include "online/UploadCloudSaveButton.h"
#include "platform/backend/PlatformSignIn.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"
#include "ui/Popup.h"
#include "ui/TextIconHandler.h"

namespace dusk {

namespace {

using engine::SceneObject;

// A child covering `parent`, shown or hidden as one part of the popup.
SceneObject& Part(SceneObject& parent, const std::string& name, bool shown) {
    SceneObject& o = parent.CreateChild(name);
    engine::ui::RectOf(o).Stretch();
    o.SetActive(shown);
    return o;
}

engine::ui::Label& Text(SceneObject& parent, const std::string& name, const std::string& text,
                        float fromTop) {
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 1}, {0, -fromTop}, {420, 120});
    return DialogLayout::AddLabel(o, text, 24);
}

// A localized label filling `o`; its term is set by whoever shows it.
Label_i2L& Term(SceneObject& o) {
    auto& term = o.AddComponent<Label_i2L>();
    term.label = o.GetComponent<engine::ui::Label>();
    if (!term.label) term.label = DialogLayout::AddLabel(o, "", 22);
    return term;
}

template <class F>
void OnClick(engine::ui::Button& button, LoginController& c, F&& f) {
    button.onClick.Add(engine::Event<>::Handler::Of(c, std::forward<F>(f)));
}

}  // namespace

void LoginScreens::BuildLoginPopup(SceneObject& parent, LoginController& c) {
    SceneObject& window = DialogLayout::Build(parent, "LoginPopup", "Your account", "", false);
    c.Container = window;

    SceneObject& account = Part(window, "AccountView", true);
    c.AccountView = account;
    Text(account, "Text", "Play as a guest on this computer, or sign in.", 150);
    SceneObject& social = Part(account, "SocialView", true);
    c.SocialView = social;
    auto& signIn = DialogLayout::AddButton(social, "Social", "", 2);
    OnClick(signIn, c, [&c] { c.PressedSocial(); });
    auto& texts = social.AddComponent<LoginSocialView>();
    texts.Title = Term(*signIn.object().Find("Label"));
    texts.Info = Term(LayoutHelpers::Child(social, "Info", {0.5f, 1}, {0, -270}, {420, 120}));
    SceneObject& guest = Part(account, "GuestView", true);
    c.GuestView = guest;
    OnClick(DialogLayout::AddButton(guest, "Guest", "Play as guest", 1), c,
            [&c] { c.PressedGuest(); });
    // A returning guest sees only the guest choice: this button is where the sign-in is.
    auto& change = DialogLayout::AddButton(account, "Change", "Sign in or switch", 0);
    c.ChangeButton = change.object();
    OnClick(change, c, [&c] {
        if (c.SocialView) c.SocialView->SetActive(true);
        if (c.GuestView) c.GuestView->SetActive(true);
        if (c.ChangeButton) c.ChangeButton->SetActive(false);
    });

    SceneObject& connect = Part(window, "ConnectView", false);
    c.ConnectView = connect;
    Text(connect, "Text", "Connecting", 220);
    auto& dots = connect.AddComponent<LoginConnectView>();
    dots.LoadingDots = Text(connect, "Dots", ".", 280);

    SceneObject& error = Part(window, "ErrorView", false);
    c.ErrorView = error;
    c.ErrorText = Text(error, "Text", LoginController::FailureText(0), 190);
    OnClick(DialogLayout::AddButton(error, "Retry", "Retry", 2), c, [&c] { c.PressedRetry(); });
    OnClick(DialogLayout::AddButton(error, "Back", "Back", 1), c, [&c] { c.PressedBack(); });
    OnClick(DialogLayout::AddButton(error, "Support", "Support", 0), c,
            [&c] { c.PressedSupport(); });

    // Beside the popup, so it stays when the popup closes after the login.
    SceneObject& notice = DialogLayout::Build(parent, "StorageNotice", "Account data", "", true);
    c.NoticeView = notice;
    // Low enough that its several lines clear the title.
    c.NoticeText = Text(notice, "Text", "", 290);
    DialogLayout::AddCloseButton(notice);
    OnClick(DialogLayout::AddButton(notice, "Ok", "OK", 0), c, [&c] {
        if (c.NoticeView) c.NoticeView->SetActive(false);
    });
}

namespace {
// Answers the sign-in question the dialog shows; one question at a time.
class SignInQuestion : public engine::Behaviour {
  public:
    engine::Ref<SceneObject> window;
    engine::Ref<engine::ui::Label> text;
    platform::Operation<bool> answer;

    platform::Operation<bool> Ask(const std::string& user) {
        if (answer.valid() && !answer.IsDone()) answer.Complete(false);
        answer = platform::Operation<bool>::Pending();
        if (text) text->text = "Sign in as <b>" + user + "</b>?";
        if (window) window->SetActive(true);
        return answer;
    }
    void Answer(bool yes) {
        if (window) window->SetActive(false);
        if (answer.valid() && !answer.IsDone()) answer.Complete(yes);
    }
    void OnDestroy() override {
        platform::PlatformSignIn::SetPrompt(nullptr);
        Answer(false);
        Behaviour::OnDestroy();
    }
};
}  // namespace

void LoginScreens::BuildSignInDialog(SceneObject& parent) {
    SceneObject& window = DialogLayout::Build(parent, "SignInDialog", "Sign in", "", false);
    auto& question = window.parent()->AddComponent<SignInQuestion>();
    question.window = window;
    question.text = Text(window, "Text", "", 190);
    auto& yes = DialogLayout::AddButton(window, "Accept", "Sign in", 1);
    yes.onClick.Add(engine::Event<>::Handler::Of(question, [&question] { question.Answer(true); }));
    auto& no = DialogLayout::AddButton(window, "Refuse", "Not now", 0);
    no.onClick.Add(engine::Event<>::Handler::Of(question, [&question] { question.Answer(false); }));
    platform::PlatformSignIn::SetPrompt(
        [q = engine::Ref<SignInQuestion>(&question)](const std::string& user) {
            if (!q) return platform::FailNextFrame<bool>("no dialog");
            return q->Ask(user);
        });
}

void LoginScreens::BuildOverrideOverlay(SceneObject& parent) {
    SceneObject& window = DialogLayout::Build(
        parent, "CloudOverride", "Cloud save",
        "A newer save of this account is in the cloud.\n\nPlay on from the cloud save?", false);
    auto& handler = window.parent()->AddComponent<play_fab::CloudOverrideHandler>();
    handler.canvas = window;
    DialogLayout::AddButton(window, "Confirm", "Use the cloud save", 1)
        .onClick.Add(engine::Event<>::Handler::Of(handler, [&handler] { handler.Confirm(); }));
    DialogLayout::AddButton(window, "Cancel", "Keep this save", 0)
        .onClick.Add(engine::Event<>::Handler::Of(handler, [&handler] { handler.Cancel(); }));
}

void LoginScreens::BuildAccountRow(SceneObject& parent) {
    // On the campaign page: a column at its left edge, between the top buttons and the pile.
    SceneObject& row = LayoutHelpers::Child(parent, "Account", {0, 1}, {82, -234}, {140, 120});

    SceneObject& upload = LayoutHelpers::Child(row, "Upload", {0.5f, 1}, {0, -24}, {140, 48});
    upload.AddComponent<engine::ui::Image>().color = engine::Color::FromBytes(106, 70, 160);
    upload.AddComponent<engine::ui::Button>();
    DialogLayout::AddTerm(LayoutHelpers::Child(upload, "Label", {0.5f, 0.5f}, {0, 0}, {140, 48}),
                          "Menu", "Upload", 20);
    auto& uploadButton = upload.AddComponent<play_fab::UploadCloudSaveButton>();
    // The upload's outcome, under its button.
    SceneObject& status = LayoutHelpers::Child(row, "UploadStatus", {0, 1}, {120, -60}, {240, 22});
    uploadButton.statusTMP = DialogLayout::AddLabel(status, "", 14);
    // A bullet before the outcome, shown only while there is one to read.
    SceneObject& bullet = LayoutHelpers::Child(status, "Bullet", {0, 0.5f}, {8, 0}, {8, 8});
    auto& dot = bullet.AddComponent<engine::ui::Image>();
    dot.color = engine::Color::FromBytes(180, 156, 255);
    dot.raycastTarget = false;
    bullet.AddComponent<TextIconHandler>();

    // The device link has nothing to do on this back end (its press is empty; the login choice
    // is the way to switch), so it is kept hidden rather than shown as a dead button.
    SceneObject& link = LayoutHelpers::Child(row, "Link", {0.5f, 1}, {0, -84}, {140, 48});
    link.SetActive(false);
    link.AddComponent<engine::ui::Image>().color = engine::Color::FromBytes(70, 56, 110);
    link.AddComponent<engine::ui::Button>();
    auto& linkButton = link.AddComponent<play_fab::LinkSocialButton>();
    linkButton.btnTextTMP = DialogLayout::AddLabel(
        LayoutHelpers::Child(link, "Label", {0.5f, 0.5f}, {0, 0}, {140, 48}), "", 20);

    // In the column under the upload, above the map's first stage.
    SceneObject& id = LayoutHelpers::Child(row, "UserId", {0, 1}, {120, -82}, {240, 22});
    id.AddComponent<PlayfabUserView>().userIdTMP = DialogLayout::AddLabel(id, "", 14);
}

}  // namespace dusk
