/*
 * Keeps the record of what each job read and wrote, and computes the fingerprints that tell
 * whether its inputs have changed. The ledger is text with one job a line: its quoted name, its
 * fingerprint and its quoted assets. Fingerprinter folds names and contents of files into one
 * number for each input, and those into one for the job.
 */
#include "bake/core/ledger.h"

#include <iomanip>
#include <sstream>

namespace bake {
namespace {

// The earlier sum is multiplied at each step, so the order of the pieces counts.
std::uint64_t mix(std::uint64_t sum, std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    return (sum ^ std::hash<std::string_view>{}(bytes)) * kPrime + 1;
}

}  // namespace

Ledger readLedger(const Path& file) {
    Ledger ledger;
    if (!std::filesystem::exists(file)) return ledger;
    std::istringstream lines(readFile(file));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        LedgerEntry entry;
        // One bad line discards the entries already read as well.
        if (!(words >> std::quoted(name) >> entry.fingerprint)) return {};
        for (std::string asset; words >> std::quoted(asset);) entry.assets.push_back(asset);
        ledger[name] = std::move(entry);
    }
    return ledger;
}

void writeLedger(const Path& file, const Ledger& ledger) {
    std::ostringstream lines;
    for (const auto& [name, entry] : ledger) {
        lines << std::quoted(name) << ' ' << entry.fingerprint;
        for (const std::string& asset : entry.assets) lines << ' ' << std::quoted(asset);
        lines << '\n';
    }
    writeFile(file, lines.str());
}

std::uint64_t Fingerprinter::of(const Job& job) {
    std::uint64_t sum = 0;
    for (const Path& input : job.inputs) sum = mix(sum, std::to_string(ofInput(input)));
    return sum;
}

std::uint64_t Fingerprinter::ofInput(const Path& input) {
    if (const auto found = known_.find(input); found != known_.end()) return found->second;
    // Our own files count by content. Those of packages are large and never edited, so their size will do.
    const bool ours = input.string().starts_with((source_ / "").string());
    std::uint64_t sum = 0;
    for (const Path& file : filesBelow(input)) {
        // Names are counted too, so that a renamed file changes the sum.
        sum = mix(sum, file.lexically_relative(input).string());
        // A missing input counts by its name alone, and its sum changes once it exists.
        if (!std::filesystem::exists(file)) continue;
        sum = mix(sum, ours ? readFile(file) : std::to_string(std::filesystem::file_size(file)));
    }
    return known_[input] = sum;
}

}  // namespace bake
