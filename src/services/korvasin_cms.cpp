/*
 * Turns calls and named messages into requests to the activity around the game. The constructor
 * registers the message names, and the request methods convert their arguments to text and pass
 * through request(), which records and logs a status before making the call. Nothing is returned
 * to the caller, so a request method cannot be used to learn an answer directly. The option and
 * field ids are state kept between messages: the setters fill them for a later
 * GetValueFromServer() without arguments.
 */
#include "services/korvasin_cms.h"

#include "platform/runtime.h"
#include "services/android_extension.h"

namespace pelvaro {

KorvasinCMS::KorvasinCMS(Object& object, Services& services) : Script(object), services_(services) {
    exposeRequests();
    exposeReplies();
}

KorvasinCMS* KorvasinCMS::Instance(World& world) {
    // With several bridges in the world, the first one listed is used.
    const Snapshot<KorvasinCMS> bridges = world.all<KorvasinCMS>();
    return bridges.begin() == bridges.end() ? nullptr : *bridges.begin();
}

void KorvasinCMS::onCreate() {
    // The object gets this fixed name whatever the scene called it.
    object().rename("KorvasinCMS");
    // Without this flag the bridge is not asked to outlive its scene.
    if (transferObjectsBetweenScenes) world().keepAcrossScenes(object());
}

void KorvasinCMS::onFrame() { payRewards(); }

void KorvasinCMS::exposeRequests() {
    expose("StartCMSAction", [this](const std::string& name) { StartCMSAction(name); });
    expose("IsActionLoaded", [this](const std::string& name) { IsActionLoaded(name); });
    // The same name is registered for a text and for a number. The text is passed on as the action
    // name, while the number is dropped and the banner is requested without arguments.
    expose("ShowBanner", [this](const std::string& name) { ShowBanner(name); });
    expose("ShowBanner", [this](int id) { ShowBanner(id); });
    expose("HideBanner", [this] { HideBanner(); });
    expose("GetCurrentTimeFromServer", [this] { GetCurrentTimeFromServer(); });
    // By name, two arguments come as one text: "option#value".
    expose("GetValueFromServer", [this](const std::string& names) {
        // An empty text stands for the form without arguments, which uses the ids set earlier.
        if (names.empty()) return GetValueFromServer();
        const std::vector<std::string> fields = split(names, "#");
        // "prices#gold" asks for option "prices" and value "gold"; a text with one field or three
        // is ignored.
        if (fields.size() == 2) GetValueFromServer(fields[0], fields[1]);
    });
    expose("GetValueFromServer", [this] { GetValueFromServer(); });
    expose("GetValueFromServerWithValues", [this](const std::string& ids) {
        const std::vector<std::string> fields = split(ids, "#");
        const std::optional<int> option = fields.size() == 2 ? parseInt(fields[0]) : std::nullopt;
        const std::optional<int> field = fields.size() == 2 ? parseInt(fields[1]) : std::nullopt;
        // Both halves must be numbers: "3#7" asks for option 3 and field 7, while "3#x" sends
        // nothing.
        if (option && field) GetValueFromServerWithValues(*option, *field);
    });
    exposeNumber("IsVideoReady", [this](int id) { IsVideoReady(id); });
    exposeNumber("IsInterstitialReady", [this](int id) { IsInterstitialReady(id); });
    exposeNumber("ShowKorvasinCMSInterstial", [this](int id) { ShowKorvasinCMSInterstial(id); });
    exposeNumber("SetOptionID", [this](int id) { SetOptionID(id); });
    exposeNumber("SetFieldID", [this](int id) { SetFieldID(id); });
    // The plugin has nothing behind these two.
    expose("ShowVideoAd", [] {});
    // Registered with an empty body, so the message is accepted and has no effect.
    expose("RemoveADs", [] {});
}

// Scenes pass numbers as numbers, and the host as texts; a text that is no number is ignored.
void KorvasinCMS::exposeNumber(const std::string& name, const std::function<void(int)>& method) {
    // Both handlers hold their own copy of method, because the reference passed in may not outlive
    // this call.
    expose(name, [method](int number) { method(number); });
    expose(name, [method](const std::string& text) {
        if (const std::optional<int> number = parseInt(text)) method(*number);
    });
}

void KorvasinCMS::StartCMSAction(const std::string& actionName) {
    request("Kliknut je StartCMSAction za " + actionName, "startAction", {actionName});
}

void KorvasinCMS::IsActionLoaded(const std::string& actionName) {
    request("Kliknut je isActionLoaded za ID " + actionName, "isActionLoaded", {actionName});
}

void KorvasinCMS::ShowBanner(const std::string& actionName) {
    request("Kliknut je ShowBanner", "showBanner", {actionName});
}

void KorvasinCMS::ShowBanner(int /*ID*/) { request("Kliknut je ShowBanner", "showBanner"); }

void KorvasinCMS::HideBanner() { request("Kliknut je HideBanner", "hideBanner"); }

void KorvasinCMS::GetCurrentTimeFromServer() {
    request("Kliknuto je GetCurrentTimeFromServer", "getCurrentTimeFromServer");
}

// Asks by names through "getValue"; the two forms that use ids go through "getValueFromServer"
// instead.
void KorvasinCMS::GetValueFromServer(const std::string& optionName, const std::string& valueName) {
    request("Kliknut je GetValueFromServer sa optionName-om: : " + optionName + " valueName-om: " + valueName,
            "getValue", {optionName, valueName});
}

void KorvasinCMS::GetValueFromServerWithValues(int option_ID, int field_ID) {
    // Sends these ids for this request alone and leaves the ones from SetOptionID() and
    // SetFieldID() unchanged.
    requestValue(std::to_string(option_ID), std::to_string(field_ID));
}

// Both setters have to run before this for the request to carry ids.
void KorvasinCMS::GetValueFromServer() { requestValue(optionID_, fieldID_); }

void KorvasinCMS::IsVideoReady(int ID) {
    const std::string id = std::to_string(ID);
    request("Kliknut je isVideoReady za ID " + id, "isVideoReady", {id});
}

void KorvasinCMS::IsInterstitialReady(int ID) {
    const std::string id = std::to_string(ID);
    // The method names are sent exactly as written, and their capitals differ: this one starts
    // with a capital, "isVideoReady" does not.
    request("Kliknut je IsInterstitialReady za ID " + id, "IsInterstitialReady", {id});
}

void KorvasinCMS::ShowKorvasinCMSInterstial(int ID) {
    const std::string id = std::to_string(ID);
    request("Kliknut je ShowInterstial/VideoAd sa ID-jem: " + id, "ShowKorvasinCMSInterstitial", {id});
}

void KorvasinCMS::Logger(const std::string& line) const { world().log().info(line); }

// Keeps the latest status for statusText() and logs the same line, so the two agree.
void KorvasinCMS::report(std::string status) {
    statusText_ = std::move(status);
    Logger(statusText_);
}

void KorvasinCMS::request(std::string status, const std::string& method,
                          const std::vector<ActivityArgument>& arguments) {
    // The status is reported before the call, so a failure is logged after the request it belongs
    // to. statusText() still shows the request then, because the failure goes only to the log.
    report(std::move(status));
    AndroidExtension::CallMethod(world(), method, arguments);
}

// Shared by both forms that ask by id, so that they send the same method and the same argument
// order, option first.
void KorvasinCMS::requestValue(const std::string& option, const std::string& field) {
    request("Kliknut je GetValueFromServer sa optionID-jem: " + option + " , i fieldID-jem: " + field,
            "getValueFromServer", {option, field});
}

void startPluginAction(World& world, const std::string& actionName) {
    // The bridge is looked up on each call rather than kept, so no pointer to it can go stale
    // between scenes.
    if (KorvasinCMS* bridge = KorvasinCMS::Instance(world)) bridge->StartCMSAction(actionName);
}

void askIfPluginActionIsLoaded(World& world, const std::string& actionName) {
    if (KorvasinCMS* bridge = KorvasinCMS::Instance(world)) bridge->IsActionLoaded(actionName);
}

}  // namespace pelvaro
