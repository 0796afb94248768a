// A question bank, as the match reads it and shows its texts. Every bank of English is the input, in a copy
// of the baked assets.

#include <fuzzer/FuzzedDataProvider.h>

#include <fstream>

#include "content/arabian_script.h"
#include "content/language.h"
#include "content/question.h"
#include "content/word_wrap.h"
#include "content/xml_parser.h"
#include "fuzz_game.h"
#include "scratch/scratch_folder.h"

using namespace pelvaro;
namespace fs = std::filesystem;

namespace {

constexpr int kQuestionWidth = 30;

// Every file is a hard link to the baked one, but for the English banks, which are links to `bank`. The game
// follows no symbolic link out of its folder.
void mirror(const fs::path& from, const fs::path& to, const fs::path& bank) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        const bool isBank = from.filename() == "pelvaro_en" && name.string().starts_with("pelvaro_");
        if (entry.is_directory()) {
            mirror(entry.path(), to / name, bank);
        } else {
            fs::create_hard_link(isBank ? bank : entry.path(), to / name);
        }
    }
}

struct Copy {
    ScratchFolder scratch;
    fs::path bank = scratch.path() / "bank.xml";
    Copy() {
        const std::ofstream created(bank);
        mirror(bakedAssets(), scratch.path() / "assets", bank);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Copy copy;
    FuzzedDataProvider input(data, size);
    const int difficulty = input.ConsumeIntegralInRange(1, 3);
    Language language;
    language.choose(input.ConsumeBool() ? "_ar" : "_en");
    std::ofstream(copy.bank, std::ios::binary | std::ios::trunc) << input.ConsumeRemainingBytesAsString();

    Driver& game = fuzzedGame("Play", {.assets = copy.scratch.path() / "assets"});
    auto* bank = game.world().find("Main Camera")->tryGet<XMLParser>();
    const QuestionRecord record = bank->returnQuestion(difficulty);
    for (const std::string& text : record.texts())
        reverseLines(NapraviTekstPitanja(text, kQuestionWidth, language));
    // A bank without a readable question is a fault, which the baker keeps out of the assets, so faults do
    // not stop this run.
    return 0;
}
