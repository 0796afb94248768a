/*
 * Replaces each service of the platform's host with one that runs in memory. Calls are written
 * into public lists, answers come from public fields that a test sets, and callbacks are stored
 * until the test invokes them, so nothing happens behind the test's back. FakeHost owns one of
 * each and ties them into the Host that a World is built on. Preferences sit on top of the fake
 * save file and the log, so a test can see what has reached the file apart from what the game
 * holds in memory.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/host/host.h"

// A host that does nothing but remember what it was asked.
namespace pelvaro {

// Every picture is 200 pixels square, whatever its file holds.
struct FakeResources : Resources {
    // Contents by path. The map is ordered, so list() gives its paths sorted.
    std::map<std::string, std::string> files;

    bool exists(const std::string& file) const override { return files.contains(file); }
    std::optional<std::string> read(const std::string& file) const override;
    std::vector<std::string> list(const std::string& folder) const override;
    PicturePtr picture(const std::string& file) const override;
    // Takes what begins with "PNG" for a picture.
    PicturePtr pictureFromBytes(std::string bytes) const override;
};

// Every character is half an em wide; there is none for U+FFFD.
struct FakeTypeface : Typeface {
    // An empty result stands for a missing character, which lets a test reach the code for one by
    // using U+FFFD.
    std::optional<float> advance(char32_t character) override;
};

struct FakeAudio : AudioOutput {
    // The files in the order they were started; voice, loop and volume are not kept.
    std::vector<std::string> played;

    void play(int voice, const std::string& file, bool loop, float volume) override;
    void setVolume(int /*voice*/, float /*volume*/) override {}
    void stop(int /*voice*/) override {}
};

// A request stays open until the test answers it.
struct FakeHttp : Http {
    std::vector<std::string> urls;
    std::vector<std::shared_ptr<WebRequest>> requests;

    WebRequestPtr get(const std::string& url) override;
    // Overwrites the request that the caller already holds, so the caller sees the answer without
    // a callback. At least one get() must have come before, as back() on an empty list is
    // undefined.
    void answerLast(std::string body) { *requests.back() = {true, "", std::move(body)}; }
    void failLast(std::string error) { *requests.back() = {true, std::move(error), ""}; }
};

struct FakeBrowser : Browser {
    std::vector<std::string> opened;

    void open(const std::string& url) override { opened.push_back(url); }
};

struct FakeActivity : HostActivity {
    std::vector<std::vector<std::string>> calls;  // the method, then its arguments
    // While set, each call throws instead of being recorded.
    bool failing = false;

    void call(const std::string& method, const std::vector<ActivityArgument>& arguments) override;
};

// Keeps the replies, for the test to give.
struct FakeSocialNetwork : SocialNetwork {
    // Set by the test: logIn() only stores its reply and leaves this as it is, while logOut()
    // clears it.
    bool loggedIn = false;
    // Empty until initialise() has been called; invoking it before that throws
    // std::bad_function_call.
    std::function<void()> initialised;
    std::vector<Reply> logins;
    std::vector<Reply> graphRequests;
    // Each link with its reply, so that a test can check what was shared and then answer that very
    // share.
    std::vector<std::pair<SharedLink, Reply>> shares;

    void initialise(std::function<void()> done) override { initialised = std::move(done); }
    bool isLoggedIn() const override { return loggedIn; }
    void logIn(const std::vector<std::string>& /*permissions*/, Reply reply) override {
        logins.push_back(reply);
    }
    void logOut() override { loggedIn = false; }
    void graphRequest(const std::string& /*query*/, Reply reply) override { graphRequests.push_back(reply); }
    void shareLink(const SharedLink& link, Reply reply) override { shares.emplace_back(link, reply); }
};

struct FakeOfferWall : OfferWall {
    // Holds one listener: a second subscribe() replaces the first. The test calls it to deliver an
    // event.
    std::function<void(const OfferWallEvent&)> listener;
    // One line for each call with its arguments, such as "spend 5", so that a test can check the
    // order across different methods.
    std::vector<std::string> calls;
    // What currentBalance() reports. Neither readBalance() nor spend() changes it, so the test
    // sets each new balance itself.
    int balance = 0;

    void subscribe(std::function<void(const OfferWallEvent&)> given) override { listener = std::move(given); }
    void connect(const std::string& id, const std::string& key) override {
        calls.push_back("connect " + id + " " + key);
    }
    void readBalance() override { calls.emplace_back("readBalance"); }
    void spend(int points) override { calls.push_back("spend " + std::to_string(points)); }
    int currentBalance() const override { return balance; }
    void showOffers() override { calls.emplace_back("showOffers"); }
    void showEarnedAlert() override { calls.emplace_back("showEarnedAlert"); }
    void setPaused(bool paused) override { calls.emplace_back(paused ? "pause" : "resume"); }
};

struct FakeVideoAdverts : VideoAdverts {
    // Answers for both kinds of video and for every zone.
    bool available = false;
    // The zones in the order they were shown, plain and rewarded videos in one list.
    std::vector<std::string> shown;

    bool hasVideo(const std::string& /*zone*/) const override { return available; }
    bool hasRewardedVideo(const std::string& /*zone*/) const override { return available; }
    void showVideo(const std::string& zone) override { shown.push_back(zone); }
    void showRewardedVideo(const std::string& zone) override { shown.push_back(zone); }
};

// What the disk would hold: only what has been saved.
struct FakeSaveFile : PreferenceFile {
    // Tests may fill this beforehand to start from an earlier save, or read it to see what was
    // written.
    PreferenceValues saved;

    PreferenceValues read() override { return saved; }
    void write(PreferenceChanges changes) override {
        for (auto& [key, value] : changes) {
            // A change without a value means that the key was removed; the keys that are not among
            // the changes keep what they have.
            if (value) {
                saved.insert_or_assign(key, std::move(*value));
            } else {
                saved.erase(key);
            }
        }
    }
    int savedInt(std::string_view key) const { return savedAs<int>(key); }
    std::string savedText(std::string_view key) const { return savedAs<std::string>(key); }

private:
    template <class Value>
    Value savedAs(std::string_view key) const {
        // A missing key gives the type's empty value, 0 or "", so a test that must tell a saved 0
        // from nothing saved has to look in saved. A value of another type throws
        // std::bad_variant_access.
        const auto found = saved.find(key);
        return found == saved.end() ? Value{} : std::get<Value>(found->second);
    }
};

struct FakeHost {
    std::vector<std::string> logLines;
    // The callback holds this object's address, so a FakeHost must stay where it was made: a
    // copy's log could still write into the lines of the first.
    Log log{[this](std::string_view line) { logLines.emplace_back(line); }};
    Device device;
    Inbox inbox;
    FakeSaveFile saveFile;
    // Members are built in the order they are declared, so the save file and the log have to stand
    // above this line.
    Preferences preferences{&saveFile, &log};
    FakeResources resources;
    FakeTypeface typeface;
    FakeAudio audio;
    FakeHttp http;
    FakeBrowser browser;
    FakeActivity activity;
    FakeSocialNetwork social;
    FakeOfferWall offerWall;
    FakeVideoAdverts videos;
    ProductSettings settings;
    // Comes last because it is put together from the members above.
    Host host{log,  device,  inbox,    preferences, resources, typeface, audio,
              http, browser, activity, social,      offerWall, videos,   settings};
};

}  // namespace pelvaro
