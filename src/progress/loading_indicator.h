#pragma once

#include "platform/scene/script.h"

namespace pelvaro {

void showLoading(World& world);
void hideLoading(World& world, float rate = 1);

// Sits on the indicator, and starts its loop once it has come in.
class LoadingStart : public Script {
public:
    explicit LoadingStart(Object& object);

private:
    void PlayLoading();
};

}  // namespace pelvaro
