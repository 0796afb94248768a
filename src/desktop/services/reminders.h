#pragma once

#include <map>

#include "desktop/services/surroundings.h"
#include "desktop/wall_clock.h"

namespace pelvaro {

// Notifications that wait for their time. They end with the program.
class Reminders {
public:
    Reminders(Surroundings& surroundings, WallClock clock)
        : surroundings_(surroundings), clock_(std::move(clock)) {}

    // Replaces a waiting one of the same id.
    void schedule(int id, std::string text, int seconds) {
        waiting_[id] = {std::move(text), clock_() + seconds};
    }

    void raiseDue() {
        std::erase_if(waiting_, [this](const auto& entry) {
            const bool isDue = entry.second.due <= clock_();
            if (isDue) surroundings_.notify(entry.first, entry.second.text);
            return isDue;
        });
    }

private:
    struct Reminder {
        std::string text;
        std::time_t due = 0;
    };

    Surroundings& surroundings_;
    WallClock clock_;
    std::map<int, Reminder> waiting_;
};

}  // namespace pelvaro
