#pragma once

#include <exception>
#include <string>
#include <variant>
#include <vector>

namespace pelvaro {

using ActivityArgument = std::variant<int, std::string>;

// The application around the game: adverts, notifications, event reports and the content-management plugin.
// It answers, if at all, through the Inbox.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    // Throws a std::exception when there is no such method, or when the method fails.
    virtual void call(const std::string& method, const std::vector<ActivityArgument>& arguments) = 0;

    // Returns whether the call went through.
    bool tryCall(const std::string& method, const std::vector<ActivityArgument>& arguments = {}) {
        try {
            call(method, arguments);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

}  // namespace pelvaro
