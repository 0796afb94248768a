#include "desktop/web/web_client.h"

namespace pelvaro {

WebRequestPtr WebClient::get(const std::string& url) {
    const bool hasHost = !url.empty() && !url.starts_with('/');
    if (connected && hasHost) return downloads_.get(url);

    WebRequest answer{.done = true};
    if (connected) {
        // A probe reads only the error text, so one answer serves both.
        answer.body = formatTime(clock_(), "%-d/%-m/%Y/%-H/%-M");
    } else {
        answer.error = "There is no network";
    }
    return answers_.emplace_back(std::make_shared<WebRequest>(), std::move(answer)).first;
}

void WebClient::poll() {
    for (auto& [request, answer] : answers_) *request = std::move(answer);
    answers_.clear();
    downloads_.poll();
}

}  // namespace pelvaro
