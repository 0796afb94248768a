/*
 * Carries out calls that arrive as a method name with arguments, by way of a table from signatures
 * to handlers. The constructor fills the table group by group; call() spells the signature of what
 * it was given and runs the entry that matches exactly. Handlers write to the log, raise toasts,
 * schedule reminders or hand over to the plugin and the social part, and what the game must hear
 * goes back as a message.
 */
#include "desktop/services/local_activity.h"

#include <stdexcept>

#include "platform/scene/world.h"

namespace pelvaro {
namespace {

// The index is not checked here: handlers rely on the signature that led to them for the number
// and types of their arguments.
const std::string& text(const ActivityArguments& arguments, std::size_t index = 0) {
    return std::get<std::string>(arguments[index]);
}

std::string spelled(const ActivityArgument& argument) {
    const int* number = std::get_if<int>(&argument);
    return number != nullptr ? std::to_string(*number) : std::get<std::string>(argument);
}

// Two texts for "getValue" give "getValue(text, text)". The spelling, down to the space after the
// comma, must match the strings passed to add().
std::string signatureOf(const std::string& method, const ActivityArguments& arguments) {
    std::string types;
    for (const ActivityArgument& argument : arguments) {
        if (!types.empty()) types += ", ";
        types += std::holds_alternative<int>(argument) ? "int" : "text";
    }
    return method + "(" + types + ")";
}

// For methods that need no action here. They still need an entry, because call() throws for a
// signature it does not find.
void doNothing(const ActivityArguments& /*arguments*/) {}

}  // namespace

// Parts consists of references, so copying it copies no service, and each of them must outlive
// this object.
LocalActivity::LocalActivity(const Parts& parts) : parts_(parts) {
    addReports();
    addAdverts();
    addMessages();
    addPlugin();
}

void LocalActivity::call(const std::string& method, const ActivityArguments& arguments) {
    // Comes before the lookup, which may throw.
    if (observer) {
        ActivityCall call{method};
        for (const ActivityArgument& argument : arguments) call.push_back(spelled(argument));
        observer(call);
    }
    const std::string signature = signatureOf(method, arguments);
    const auto found = methods_.find(signature);
    // A known name with the wrong number or types of arguments ends here as well.
    if (found == methods_.end()) throw std::invalid_argument("The activity has no method " + signature);
    found->second(arguments);
}

// If a signature is added twice, the first handler stays, because emplace does not overwrite.
void LocalActivity::add(std::string signature, std::function<void(const ActivityArguments&)> method) {
    methods_.emplace(std::move(signature), std::move(method));
}

void LocalActivity::addReports() {
    // The handlers outlive the loop, so each captures its own copy of the event's name.
    for (const std::string event : {"ClickedOnInApp", "LeaderBoardOpen", "GamesWon", "GamesLost"}) {
        add(event + "()", [this, event](const auto&) { parts_.log.info("Event: " + event); });
    }
    for (const std::string event : {"ClickedOnPowers", "LevelUp", "BoughtInApp"}) {
        add(event + "(text)", [this, event](const auto& arguments) {
            parts_.log.info("Event: " + event + " " + text(arguments));
        });
    }
}

// The menu asks for an interstitial and the match for a banner. Each gets the house advert, if there is one.
void LocalActivity::addAdverts() {
    add("chartboostOpali()", [this](const auto&) {
        const std::string& descriptor = parts_.settings.houseAdDescriptor;
        if (!descriptor.empty()) tellController("ShowAd", descriptor);
    });
    // Needs the link as well as the descriptor, and sends "ShowAd" with an empty text, unlike the
    // handler above.
    add("ShowAdMob()", [this](const auto&) {
        const ProductSettings& settings = parts_.settings;
        if (!settings.houseAdDescriptor.empty() && !settings.promotedGameLink.empty())
            tellController("ShowAd");
    });
    add("HideAdMob()", doNothing);
}

void LocalActivity::addMessages() {
    add("ShowToast(text)", [this](const auto& arguments) { parts_.overlay.toast(text(arguments)); });
    // The seconds come before the id here, but schedule() takes the id first: ("Play", 60, 3) sets
    // reminder 3 to fall due in 60 seconds.
    add("sendNotification(text, int, int)", [this](const auto& arguments) {
        parts_.reminders.schedule(std::get<int>(arguments[2]), text(arguments), std::get<int>(arguments[1]));
    });
    // The argument is ignored and nothing is stored: for the first name "Player" the message is
    // "local|Player".
    add("FacebookLogin(text)",
        [this](const auto&) { tellController("LogedIn", "local|" + accountFirstName()); });
    add("BragOnWall(text)", [this](const auto& arguments) { parts_.social.share(text(arguments)); });
}

void LocalActivity::addPlugin() {
    // The handlers capture the plugin that this reference names, so they stay valid after this
    // method returns, for as long as the plugin lives.
    LocalPlugin& plugin = parts_.plugin;
    add("startAction(text)", [&plugin](const auto& arguments) { plugin.startAction(text(arguments)); });
    add("isActionLoaded(text)", [&plugin](const auto& arguments) { plugin.reportAction(text(arguments)); });
    add("getCurrentTimeFromServer()", [&plugin](const auto&) { plugin.reportTime(); });

    for (const char* signature : {"showBanner()", "showBanner(text)"}) {
        add(signature, [&plugin](const auto&) { plugin.reply("BannerAlert", "Unavailable"); });
    }
    add("hideBanner()", doNothing);
    add("ShowKorvasinCMSInterstitial(text)", doNothing);
    add("isVideoReady(text)", [&plugin](const auto&) { plugin.reply("VideoADAlert", "NotReady"); });
    // The argument is handed back after the mark: "3" is answered with "NotReady#3".
    add("IsInterstitialReady(text)", [&plugin](const auto& arguments) {
        plugin.reply("InterstitialStatus", "NotReady#" + text(arguments));
    });

    // There is no server, so every value is empty.
    add("getValue(text, text)", [&plugin](const auto& arguments) {
        plugin.reply("ValueFromServer", text(arguments, 0) + "#" + text(arguments, 1) + "#");
    });
    // Here the value comes first: "a" and "b" give "#a#b".
    add("getValueFromServer(text, text)", [&plugin](const auto& arguments) {
        plugin.reply("ReturnedValueFromServer", "#" + text(arguments, 0) + "#" + text(arguments, 1));
    });
}

void LocalActivity::tellController(std::string method, std::string text) {
    postMessage(parts_.inbox, "Main Camera", std::move(method), std::move(text));
}

}  // namespace pelvaro
