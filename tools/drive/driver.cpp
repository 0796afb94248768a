/*
 * Runs the application by script: frames pass only when asked for, and presses, keys and messages
 * are put in between them. Every frame goes through runFrames, which moves the clock on and calls
 * afterFrame. What is to be repeatable is announced to beforeCommand before it happens; tap and
 * back announce themselves once and then run their frames unannounced, or a replay would step
 * those frames twice.
 */
#include "drive/driver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "platform/base/strings.h"

namespace pelvaro {
namespace {

// A tap is two frames pressed and two released, four in all; the back key is the same.
constexpr int kFramesPerHalfTap = 2;
constexpr int kLongestShotSide = 8192;

std::time_t parseDate(std::string_view date) {
    const std::string text(date);
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%d/%m/%Y/%H/%M", &fields);
    const int day = fields.tm_mday;
    const std::time_t time = timegm(&fields);  // moves the 31st of a short month on
    // For 31/2/2026, timegm moves the date to 3 March, and the changed day gives it away. Text
    // left over after the minutes is refused as well.
    if (rest == nullptr || *rest != '\0' || fields.tm_mday != day) {
        throw std::runtime_error(inQuotes(date) + " is no date of the form D/M/Y/H/M");
    }
    return time;
}

// The shortest text that reads back as the same number, so that a replayed tap lands where this one did.
std::string inWords(float number) {
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

std::string inWords(Vec2 point) { return inWords(point.x) + ' ' + inWords(point.y); }

}  // namespace

std::optional<glm::ivec2> parseShotSize(std::string_view text) {
    const std::vector<std::string> sides = split(text, "x");
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number counts as 0 and so fails the lower bound: "1280xA" gives none.
    const glm::ivec2 size(parseInt(sides[0]).value_or(0), parseInt(sides[1]).value_or(0));
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestShotSide) return std::nullopt;
    return size;
}

// The clock in setup_ calls back into this object, so a Driver must stay where it was built.
Driver::Driver(DriverOptions options)
    : shotSize_(options.shotSize),
      log_(std::move(options.log)),
      assets_(options.assets),
      faces_(options.assets),
      clockSetTo_(parseDate("1/1/2026/12/0")),
      setup_{.log = log_,
             .resources = assets_,
             .typeface = faces_,
             .audio = audio_,
             .surroundings = surroundings_,
             .clock = [this] { return now(); },
             .saveFolder = options.saveFolder.empty() ? scratch_.path() : options.saveFolder,
             .settings = std::move(options.settings),
             .seed = options.seed,
             .downloadLimits = options.downloadLimits,
             .social = options.social,
             .offerWall = options.offerWall,
             .videos = options.videos} {
    // No watcher can be set yet, so this first start is announced to nobody.
    restart();
}

void Driver::restart() {
    announce("restart");
    // emplace destroys the old application before it builds the next, so references got from
    // world() or controls() do not survive a restart. The observer goes with it and has to be set
    // again.
    application_.emplace(setup_);
    application_->activity().observer = [this](const ActivityCall& call) { calls_.push_back(call); };
}

void Driver::announce(const std::string& command) const {
    if (beforeCommand) beforeCommand(command);
}

void Driver::step(int frames) {
    // Announced frame by frame, so that what a watcher does in afterFrame falls between the right
    // two steps of a replay.
    for (int frame = 0; frame < frames; ++frame) {
        announce("step 1");
        runFrames(1);
    }
}

void Driver::runFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        application_->runFrame();
        // Counted before afterFrame, which thus sees the clock with this frame in it.
        ++framesSinceClockSet_;
        if (afterFrame) afterFrame();
    }
}

bool Driver::stepUntil(const std::function<bool()>& condition, int mostFrames) {
    // The condition is checked before the first frame and after each one: with mostFrames at 3,
    // four checks and three steps.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= mostFrames) return false;
        step();
    }
    return true;
}

void Driver::setClock(std::string_view date) {
    // A bad date throws before anything is assigned, and the clock runs on as it was.
    clockSetTo_ = parseDate(date);
    framesSinceClockSet_ = 0;
}

void Driver::tap(std::string_view name) {
    const std::optional<Vec2> point = pointToTap(world(), name);
    if (!point) throw std::runtime_error("no tap can reach " + inQuotes(name));
    // Announced as a point, not as a name, so a replay need not find the object again.
    tap(*point);
}

void Driver::tap(Vec2 point) {
    announce("tap " + inWords(point));
    controls().press(point);
    runFrames(kFramesPerHalfTap);
    controls().release();
    runFrames(kFramesPerHalfTap);
}

void Driver::press(Vec2 point) {
    announce("press " + inWords(point));
    controls().press(point);
}

void Driver::move(Vec2 point) {
    announce("move " + inWords(point));
    controls().move(point);
}

void Driver::release() {
    announce("release");
    controls().release();
}

void Driver::tapWhenReady(std::string_view name) {
    constexpr int kFramesAtRest = 5;
    constexpr float kDrift = 4;  // pixels a frame: some buttons never stop bobbing
    std::optional<Vec2> last;
    int still = 0;
    const bool ready = stepUntil([&] {
        const std::optional<Vec2> point = pointToTap(world(), name);
        // The first sighting has nothing to compare with, so five still frames take six sightings
        // in a row. Losing sight of the object, or a longer jump, starts the count again.
        still = point && last && glm::distance(*point, *last) <= kDrift ? still + 1 : 0;
        last = point;
        return still == kFramesAtRest;
    });
    if (!ready) throw std::runtime_error(inQuotes(name) + " never came within reach");
    tap(name);
}

void Driver::back() {
    announce("back");
    controls().pressBack();
    runFrames(kFramesPerHalfTap);
    controls().releaseBack();
    runFrames(kFramesPerHalfTap);
}

void Driver::setInBackground(bool inBackground) {
    announce(inBackground ? "background" : "foreground");
    application_->setInBackground(inBackground);
}

void Driver::setNetwork(bool connected) {
    announce(connected ? "net on" : "net off");
    application_->web().connected = connected;
}

void Driver::type(std::string_view text) {
    if (!controls().isTyping()) throw std::runtime_error("no keyboard is open");
    // Emptied first, so that the new text replaces the old.
    world().keyboard().text.clear();
    controls().type(text);
}

void Driver::send(std::string object, std::string method, std::string text) {
    postMessage(world().host().inbox, std::move(object), std::move(method), std::move(text));
}

bool Driver::shows(std::string_view words) {
    return std::ranges::any_of(texts(), [words](const SeenText& seen) { return contains(seen.text, words); });
}

Screenshots& Driver::screenshots() {
    // Built on first use and kept by the driver, so it outlasts restarts.
    if (!screenshots_)
        screenshots_ = std::make_unique<Screenshots>(assets_, faces_, shotSize_.x, shotSize_.y);
    return *screenshots_;
}

}  // namespace pelvaro
