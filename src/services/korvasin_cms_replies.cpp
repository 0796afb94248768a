/*
 * Hands each text the plugin sends to its handler, turns it into a status line and keeps the few
 * facts that outlast the message. exposeReplies binds the names under which replies arrive, so it
 * has to run before one can be handled. The ready flags go to the shared services_, while finished
 * rewards are counted in rewardsOwed_ and paid by payRewards once the scene has a shop.
 */
#include <algorithm>
#include <cctype>
#include <map>

#include "platform/runtime.h"
#include "progress/coin_shop.h"
#include "services/korvasin_cms.h"
#include "services/services.h"

// What the plugin says to the bridge. A reply with too few fields is ignored, and one with a value that the
// game does not know logs the last status again.
namespace pelvaro {
namespace {

// Sent for each finished reward, whatever amount the plugin's text names; that text goes into the
// report alone.
constexpr int kRewardCoins = 10;

// The leading space lets the result follow a name directly: "Ready#Reward" becomes "Action sa
// imenom: Reward je dostupan". An unknown status gives nullopt, and the callers then report
// statusText_ instead.
std::optional<std::string> availability(const std::string& status) {
    if (status == "Ready") return " je dostupan";
    if (status == "NotReady") return " nije dostupan";
    return std::nullopt;
}

// From "dd.MM.yyyy HH:mm:ss" to "MM/dd/yyyy HH:mm:ss".
std::optional<std::string> readServerTime(const std::string& text) {
    const auto fits = [](unsigned char given, unsigned char wanted) {
        return wanted == '9' ? std::isdigit(given) != 0 : given == wanted;
    };
    // The pattern fixes both the length and the separators, so the offsets below exist, and stoi
    // sees nothing but digits and cannot throw.
    if (!std::ranges::equal(text, std::string_view("99.99.9999 99:99:99"), fits)) return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t digits = 2) {
        return std::stoi(text.substr(at, digits));
    };
    // The pattern lets 99 through as a month, so the values are checked as well. makeDateTime is
    // given no seconds, hence the separate test.
    if (!makeDateTime(number(0), number(3), number(6, 4), number(11), number(14)) || number(17) > 59) {
        return std::nullopt;
    }
    // Day and month change places, so "25.03." at the front becomes "03/25/"; from the year on the
    // text is copied unchanged.
    return text.substr(3, 2) + "/" + text.substr(0, 2) + "/" + text.substr(6);
}

}  // namespace

void KorvasinCMS::exposeReplies() {
    const auto reply = [this](std::string name, void (KorvasinCMS::*method)(const std::string&)) {
        // The handler keeps its own copy of the member pointer, since the parameters of `reply`
        // are gone by the time a message arrives.
        expose(std::move(name), [this, method](const std::string& text) { (this->*method)(text); });
    };
    reply("onCMSReady", &KorvasinCMS::onCMSReady);
    reply("BannerAlert", &KorvasinCMS::BannerAlert);
    reply("RewardFinished", &KorvasinCMS::RewardFinished);
    reply("isActionLoadedResult", &KorvasinCMS::isActionLoadedResult);
    reply("VideoADAlert", &KorvasinCMS::VideoADAlert);
    reply("InterstitialStatus", &KorvasinCMS::InterstitialStatus);
    reply("ValueFromServer", &KorvasinCMS::ValueFromServer);
    reply("ReturnedValueFromServer", &KorvasinCMS::ReturnedValueFromServer);
    reply("CurrentTime", &KorvasinCMS::CurrentTime);
    expose("TurnOffUserInteraction", [this] {
        Logger("TurnOffUserInteraction");
        services_.input.TurnOffUserInteraction(world());
    });
    expose("TurnOnUserInteraction", [this] {
        Logger("TurnOnUserInteraction");
        services_.input.TurnOnUserInteraction();
    });
}

void KorvasinCMS::onCMSReady(const std::string& ready) {
    // Case counts: "True" is refused and leaves cmsReady as it was.
    if (ready != "true" && ready != "false") return Logger(statusText_);
    services_.cmsReady = ready == "true";
    report(services_.cmsReady ? "CMS je inicijalizovan :)"
                              : "Doslo je do greske, CMS jos uvek nije inicijalizovan!");
}

void KorvasinCMS::BannerAlert(const std::string& status) {
    if (status != "Ready") return report(status == "Unavailable" ? "Banner unavailable!" : statusText_);
    services_.bannerReady = true;
    report("Banner ready!");
}

void KorvasinCMS::RewardFinished(const std::string& amount) {
    if (amount.empty()) return report("Reward finnished ");
    // Counted before paying, so that a reward which finishes in a scene without the shop stays
    // owed.
    ++rewardsOwed_;
    payRewards();
    report("Reward finnished Nagrade : " + amount);
}

void KorvasinCMS::isActionLoadedResult(const std::string& reply) {
    const std::vector<std::string> fields = split(reply, "#");
    if (fields.size() < 2) return;
    const std::optional<std::string> verdict = availability(fields[0]);
    report(verdict ? "Action sa imenom: " + fields[1] + *verdict : statusText_);
    // An unknown status ends here too, so the opacity below can take anything but "Ready" as
    // "NotReady".
    if (!verdict || fields[1] != "Reward" || !sceneHasShop()) return;
    // By its opacity, because its renderer and collider belong to the shop's pages.
    if (const ObjectRef button = world().tryFind(CoinShop::kRewardButton)) {
        button->opacity = fields[0] == "Ready" ? 1 : 0;
    }
}

void KorvasinCMS::VideoADAlert(const std::string& status) {
    const std::map<std::string, std::string> lines{{"Ready", "VIDEO IS READY"},
                                                   {"NotReady", "Video nije dostupan"},
                                                   {"Started", "VIDEO AD STARTED"},
                                                   {"Ended", "VIDEO AD ENDED"},
                                                   {"Reward", "Dobio si nagradu od XXX coin-a"}};
    report(lines.contains(status) ? lines.at(status) : statusText_);
}

void KorvasinCMS::InterstitialStatus(const std::string& reply) {
    const std::vector<std::string> fields = split(reply, "#");
    if (fields.size() < 2) return;
    const std::optional<std::string> verdict = availability(fields[0]);
    report(verdict ? "Interstitial sa ID-jem: " + fields[1] + *verdict : statusText_);
}

void KorvasinCMS::ValueFromServer(const std::string& reply) {
    const std::vector<std::string> fields = split(reply, "#");
    if (fields.size() < 3) return;
    report("Procitana vrednost za option:" + fields[0] + " i field:" + fields[1] +
           " sa servera je: " + fields[2]);
}

void KorvasinCMS::ReturnedValueFromServer(const std::string& reply) {
    const std::vector<std::string> fields = split(reply, "#");
    if (fields.size() < 3) return;
    // The value comes first here, whereas ValueFromServer gets it last: "5#10#83" is value 5,
    // option 10, field 83.
    const std::string& value = fields[0];
    const std::string& option = fields[1];
    const std::string& field = fields[2];
    if (option == "10" && (field == "83" || field == "102")) {
        report(std::string("Procitana vrednost ") + (field == "83" ? "1" : "2") + " sa servera je: " + value +
               " , za optionID: " + option + " , za fieldID: " + field);
    } else if (option == "12" && field == "100") {
        report(value + " , optionID: " + option + " , fieldID: " + field);
    } else {
        Logger(statusText_);
    }
}

void KorvasinCMS::CurrentTime(const std::string& reply) {
    if (const auto time = readServerTime(reply)) report("Trenutno vreme na serveru je: " + *time);
}

bool KorvasinCMS::sceneHasShop() const {
    return world().sceneName() == "Menu" || world().sceneName() == "Play";
}

// Pays one reward in each pass and counts it off after its message is sent. Outside Menu and Play
// nothing is paid and the debt waits for a later call: two rewards finished there leave
// rewardsOwed_ at 2, and the next call in Menu sends kRewardCoins twice.
void KorvasinCMS::payRewards() {
    for (; rewardsOwed_ > 0 && sceneHasShop(); --rewardsOwed_) {
        world().find("Main Camera")->sendMessage("AnimInApp", kRewardCoins, Receiver::Required);
    }
}

}  // namespace pelvaro
