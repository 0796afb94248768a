/*
 * Turns the state of a running game into JSON: what is in reach and in sight, how the race stands,
 * and one stored preference. Each function reads through the driver at the moment of the call and
 * keeps nothing for the next. The JSON type is ordered, so the keys come out in the order in which
 * they are written here.
 */
#include "drive/reports.h"

#include <cmath>

#include "match/race_report.h"

namespace pelvaro {

Json lookReport(Driver& driver) {
    Json buttons = Json::array();
    for (const SeenButton& button : driver.buttons()) {
        buttons.push_back({{"name", button.name},
                           {"parent", button.parent},
                           {"x", std::lround(button.point.x)},
                           {"y", std::lround(button.point.y)}});
    }
    Json texts = Json::array();
    for (const SeenText& text : driver.texts()) {
        Json box = Json::array();
        // A box is its lowest corner and its size, not two corners: from (10, 20) to (110, 50)
        // gives 10, 20, 100, 30. Corner and size are rounded apart, so their sum can be a pixel
        // off the rounded far edge.
        for (const float value : {text.box.min.x, text.box.min.y, text.box.size().x, text.box.size().y}) {
            box.push_back(std::lround(value));
        }
        texts.push_back({{"name", text.name}, {"text", text.text}, {"box", box}});
    }
    return {{"frame", driver.world().frame()},
            {"scene", driver.scene()},
            {"quit", driver.hasQuit()},
            {"buttons", buttons},
            {"texts", texts},
            {"faults", driver.faults()}};
}

Json raceReport(Driver& driver) {
    const std::optional<RaceReport> race = reportRace(driver.world());
    // Without a match there is no report at all, so the caller gets an exception and not an empty
    // object.
    if (!race) throw std::runtime_error("no match is being played");
    Json report{{"positions", race->positions},
                {"order", race->order},
                {"question", race->question ? Json(*race->question) : Json(nullptr)},
                {"correct", race->correct},
                {"open", race->open},
                {"seconds", race->seconds},
                {"move", race->move},
                {"waiting", race->waiting},
                {"over", race->over}};
    report["routes"] = race->routes;
    return report;
}

Json preferenceReport(Driver& driver, const std::string& key) {
    const PreferenceValues& values = driver.preferences().values();
    const auto found = values.find(key);
    // An unknown key is no error: its value is null.
    if (found == values.end()) return {{"value", nullptr}};
    // The visitor makes the JSON value from whichever type the variant holds, so a number stays a
    // number and a text a text.
    return {{"value", std::visit([](const auto& value) { return Json(value); }, found->second)}};
}

}  // namespace pelvaro
