#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pelvaro {

class World;

// What reaches the game from outside. It is delivered, in order, as the next frame begins.
class Inbox {
public:
    using Delivery = std::function<void(World&)>;

    void post(Delivery delivery) { waiting_.push_back(std::move(delivery)); }

    std::vector<Delivery> take() { return std::exchange(waiting_, {}); }

private:
    std::vector<Delivery> waiting_;
};

}  // namespace pelvaro
