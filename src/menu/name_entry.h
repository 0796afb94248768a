#pragma once

#include "progress/venue.h"

namespace pelvaro {

// Lets the player type a name. The profile follows the keyboard for as long as that is open.
class NameEntry {
public:
    explicit NameEntry(Venue venue) : venue_(venue) {}

    void open();
    void follow();

private:
    void show(const std::string& name) const;

    Venue venue_;
    bool isOpen_ = false;
    std::string before_;  // the name as the entry opened
};

}  // namespace pelvaro
