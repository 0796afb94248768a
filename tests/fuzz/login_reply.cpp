// The social network's reply to a login from the match, "id|name". The name that it stores is read back by
// the fuzzer of stored values.

#include "fuzz_game.h"

using namespace pelvaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sendAndWatch("Play", "Main Camera", "LogedIn", textOf(data, size), 2);
    return 0;
}
