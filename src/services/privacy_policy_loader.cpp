/*
 * Fills, shows and hides the privacy panel. At the start the panel is hidden, and a frame later
 * LoadPrivacy reads the "privacy_policy" list into the text fields and keeps the link that
 * GoToSitePrivacyPolicy opens. The exposed names open the panel, close it and follow the link;
 * opening and closing set the panel's state first and then run its clip.
 */
#include "services/privacy_policy_loader.h"

#include <algorithm>

#include "content/xml_resource.h"
#include "platform/runtime.h"
#include "platform/ui/controls.h"

namespace pelvaro {
namespace {

struct PrivacyPolicyDocument {
    std::string text;
    std::string link;
    std::string email;
};

PrivacyPolicyDocument readPolicy(const Library& library) {
    PrivacyPolicyDocument policy;
    for (const XmlElement& entry : readXmlList(library, "privacy_policy")) {
        const std::string* name = entry.attribute("name");
        // Passes over other elements and entries without a name, so that the pointer can be used
        // below.
        if (entry.name != "string" || name == nullptr) continue;
        if (*name == "name_of_account" || *name == "privacy_policy_body_text") {
            // Appended, so the account name and the body text run together in the order of the
            // list, with no separator added.
            policy.text += entry.text;
        } else if (*name == "email") {
            policy.email += entry.text;
        } else if (*name == "privacy_policy_link_text") {
            // The link is the text of the first "a" child; an entry without one leaves the link as
            // it was.
            const auto anchor = std::ranges::find(entry.children, "a", &XmlElement::name);
            if (anchor != entry.children.end()) policy.link = anchor->text;
        }
    }
    return policy;
}

}  // namespace

PrivacyPolicyLoader::PrivacyPolicyLoader(Object& object, const ScriptSettings& settings)
    : Script(object),
      privacyPanel_(settings.object("privacyPanel")),
      privacyPolicyTitleText_(settings.object("privacyPolicyTitleText")),
      privacyPolicyText_(settings.object("privacyPolicyText")),
      privacyPolicyLink_(settings.object("privacyPolicyLink")),
      privacyPolicyEmail_(settings.object("privacyPolicyEmail")),
      contentHolder_(settings.object("contentHolder")) {
    expose("EnablePanel", [this] {
        world().log().info("sad");
        showPanel(true);
        ease(true);
    });
    expose("DisablePanel", [this] {
        showPanel(false);
        ease(false);
    });
    expose("GoToSitePrivacyPolicy", [this] { GoToSitePrivacyPolicy(); });
}

// One panel is enough.
void PrivacyPolicyLoader::onCreate() {
    // The first loader in the world's list stays, and a later one destroys its whole object, not
    // just the script.
    if (*world().all<PrivacyPolicyLoader>().begin() != this) world().destroy(object());
}

void PrivacyPolicyLoader::onStart() {
    showPanel(false);
    privacyPolicyTitleText_->text().text = "Privacy Policy Pelvaro";
    start(LoadPrivacy());
}

void PrivacyPolicyLoader::showPanel(bool shown) {
    auto* group = privacyPanel_->tryGet<CanvasGroup>();
    // Leaves before the camera is told, so a panel that cannot be shown does not lock the menu.
    if (group == nullptr)
        return world().log().fault(inQuotes(privacyPanel_->name()) + " has no canvas group");
    group->setAlpha(shown ? 1 : 0);
    group->setBlocksRaycasts(shown);
    group->interactable = shown;
    // The inverse of `shown`: 1 gives the menu its taps back. onStart sends it too, through
    // showPanel(false).
    world().find("Main Camera")->sendMessage("setMenuClickable", shown ? 0 : 1, Receiver::Required);
}

// A panel that has a clip comes and goes by it.
void PrivacyPolicyLoader::ease(bool in) const {
    if (auto* animation = privacyPanel_->tryGet<Animation>()) {
        in ? animation->playForwards("open") : animation->playBackwards("open");
    }
}

// A copy without a link opens nothing, and the browser tells the player so.
void PrivacyPolicyLoader::GoToSitePrivacyPolicy() { world().host().browser.open(linkPrivacyPolicy_); }

// Not in the menu's first frame, which has enough to do.
Sequence PrivacyPolicyLoader::LoadPrivacy() {
    co_await nextFrame();
    const PrivacyPolicyDocument policy = readPolicy(world().library());
    linkPrivacyPolicy_ = policy.link;
    privacyPolicyLink_->text().text = policy.link;
    privacyPolicyText_->text().richText = true;
    privacyPolicyText_->text().text = policy.text;
    privacyPolicyEmail_->text().text = policy.email;
    // Comes last, so that the content is switched on with its texts already filled in.
    contentHolder_->setActive(true);
}

}  // namespace pelvaro
