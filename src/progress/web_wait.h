#pragma once

#include "platform/host/web.h"
#include "platform/scene/sequence.h"

namespace pelvaro {

// `co_await untilDone(request)`.
inline Sequence untilDone(WebRequestPtr request) {
    while (!request->done) co_await nextFrame();
}

}  // namespace pelvaro
