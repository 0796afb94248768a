#pragma once

#include <map>

#include "desktop/services/local_plugin.h"
#include "desktop/services/local_social.h"
#include "desktop/services/reminders.h"

namespace pelvaro {

using ActivityArguments = std::vector<ActivityArgument>;

// The method's name, then its arguments as texts.
using ActivityCall = std::vector<std::string>;

// The desktop's activity. It sends nothing off the machine: event reports go to the log.
class LocalActivity : public HostActivity {
public:
    struct Parts {
        Log& log;
        Inbox& inbox;
        const ProductSettings& settings;
        Overlay& overlay;
        Reminders& reminders;
        LocalPlugin& plugin;
        LocalSocial& social;
    };

    explicit LocalActivity(const Parts& parts);

    void call(const std::string& method, const ActivityArguments& arguments) override;

    // Hears of every call, also of one that fails.
    std::function<void(const ActivityCall&)> observer;

private:
    // `signature` is the name and the types of the arguments, as in "sendNotification(text, int, int)".
    void add(std::string signature, std::function<void(const ActivityArguments&)> method);
    void addReports();
    void addAdverts();
    void addMessages();
    void addPlugin();
    void tellController(std::string method, std::string text = {});

    Parts parts_;
    std::map<std::string, std::function<void(const ActivityArguments&)>> methods_;
};

}  // namespace pelvaro
