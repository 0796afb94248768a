// The descriptor of a house advert, as the host hands it to the menu. The picture's download always fails
// here, so a descriptor can only be taken or dropped.

#include "fuzz_game.h"

using namespace pelvaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sendAndWatch("Menu", "Main Camera", "ShowAd", textOf(data, size), 3);
    return 0;
}
