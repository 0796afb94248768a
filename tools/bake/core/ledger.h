#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bake/core/plan.h"

namespace bake {

// What a job read and wrote when it last ran.
struct LedgerEntry {
    std::uint64_t fingerprint = 0;
    std::vector<std::string> assets;
};

using Ledger = std::map<std::string, LedgerEntry>;

// A ledger that is missing or unreadable is an empty one: everything is baked again.
Ledger readLedger(const Path& file);
void writeLedger(const Path& file, const Ledger& ledger);

// Sums up the inputs of jobs, reading each only once.
class Fingerprinter {
public:
    explicit Fingerprinter(Path source) : source_(std::move(source)) {}

    std::uint64_t of(const Job& job);

private:
    std::uint64_t ofInput(const Path& input);

    Path source_;
    std::map<Path, std::uint64_t> known_;
};

}  // namespace bake
