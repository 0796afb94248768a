#pragma once

#include <string>

#include "platform/scene/script.h"

namespace pelvaro {

class ScriptSettings;

// The menu's privacy panel. While it is shown, the menu takes no taps.
class PrivacyPolicyLoader : public Script {
public:
    PrivacyPolicyLoader(Object& object, const ScriptSettings& settings);

    void onCreate() override;
    void onStart() override;

private:
    void showPanel(bool shown);
    void ease(bool in) const;
    void GoToSitePrivacyPolicy();
    Sequence LoadPrivacy();

    ObjectRef privacyPanel_;
    ObjectRef privacyPolicyTitleText_;
    ObjectRef privacyPolicyText_;
    ObjectRef privacyPolicyLink_;
    ObjectRef privacyPolicyEmail_;
    ObjectRef contentHolder_;
    std::string linkPrivacyPolicy_;
};

}  // namespace pelvaro
