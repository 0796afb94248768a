#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvaro {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Without a sink nothing is written, but faults are still kept.
    explicit Log(Sink sink = {}) : sink_(std::move(sink)) {}

    void info(std::string_view line) const;
    // Bad input from outside, which the game has coped with.
    void warning(std::string_view line) const;
    // A mistake of ours, such as a missing object, clip, resource or glyph. Each is logged once and the game
    // goes on; tests fail on any.
    void fault(const std::string& line);

    const std::vector<std::string>& faults() const { return faults_; }

private:
    Sink sink_;
    std::vector<std::string> faults_;
};

}  // namespace pelvaro
