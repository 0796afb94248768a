/*
 * Holds the longer methods of the fakes. Resources are looked up in the map that the test fills,
 * while sounds, web requests and activity calls go into public lists that the test reads
 * afterwards.
 */
#include "support/fake_host.h"

#include <stdexcept>

namespace pelvaro {

std::optional<std::string> FakeResources::read(const std::string& file) const {
    return exists(file) ? std::optional(files.at(file)) : std::nullopt;
}

std::vector<std::string> FakeResources::list(const std::string& folder) const {
    std::vector<std::string> found;
    for (const auto& [file, contents] : files) {
        // The slash keeps out folders whose names merely begin alike: "ui" finds ui/a.xml but not
        // uikit/a.xml. Files in deeper folders are found too.
        if (file.starts_with(folder + '/')) found.push_back(file);
    }
    return found;
}

PicturePtr FakeResources::picture(const std::string& file) const {
    return exists(file) ? std::make_shared<const Picture>(Picture{file, "", 200, 200}) : nullptr;
}

PicturePtr FakeResources::pictureFromBytes(std::string bytes) const {
    if (!bytes.starts_with("PNG")) return nullptr;
    return std::make_shared<const Picture>(Picture{"", std::move(bytes), 200, 200});
}

std::optional<float> FakeTypeface::advance(char32_t character) {
    return character == 0xFFFD ? std::nullopt : std::optional(0.5F);
}

void FakeAudio::play(int /*voice*/, const std::string& file, bool /*loop*/, float /*volume*/) {
    played.push_back(file);
}

WebRequestPtr FakeHttp::get(const std::string& url) {
    urls.push_back(url);
    // The list and the caller share one request, so an answer written into it later reaches the
    // caller.
    return requests.emplace_back(std::make_shared<WebRequest>());
}

void FakeActivity::call(const std::string& method, const std::vector<ActivityArgument>& arguments) {
    // Throws before the call is recorded, so a failed call leaves nothing in calls.
    if (failing) throw std::runtime_error("the activity is away");
    std::vector<std::string>& words = calls.emplace_back(1, method);
    for (const ActivityArgument& argument : arguments) {
        const int* number = std::get_if<int>(&argument);
        words.push_back(number != nullptr ? std::to_string(*number) : std::get<std::string>(argument));
    }
}

}  // namespace pelvaro
