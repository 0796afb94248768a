/*
 * Runs the jobs of a plan that are out of date and keeps the asset folder in step with the ledger.
 * run compares each job's fingerprint with the last ledger, carries over the entries that still
 * hold, and gives the other jobs to runAll. Worker threads there share a counter, the new ledger
 * and the list of failures. Strays are removed last, and only after a bake without failures.
 */
#include "bake/core/plan.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "bake/core/ledger.h"

namespace bake {
namespace {

// Points into the plan's own list of jobs, which must not change while they run.
struct DueJob {
    const Job* job;
    std::uint64_t fingerprint;
};

// A deleted asset makes its job due again even if no input has changed.
bool isCurrent(const LedgerEntry& entry, std::uint64_t fingerprint, const Path& assets) {
    return entry.fingerprint == fingerprint && std::ranges::all_of(entry.assets, [&](const auto& asset) {
               return std::filesystem::exists(assets / asset);
           });
}

// A terminal gets one line that counts up; a log gets only its last state.
void showProgress(std::size_t done, std::size_t total) {
    const bool terminal = isatty(STDOUT_FILENO) != 0;
    if (!terminal && done < total) return;
    std::cout << (terminal ? "\r" : "") << "Baking assets: " << done << '/' << total
              << (done == total ? "\n" : "") << std::flush;
}

std::vector<std::string> runAll(const std::vector<DueJob>& due, const Path& assets, Ledger& ledger) {
    std::vector<std::string> failures;
    std::atomic<std::size_t> next = 0;
    std::size_t done = 0;
    std::mutex mutex;
    const auto work = [&] {
        // The atomic counter gives each job to one worker. Each worker ends when it draws a number
        // past the last job.
        for (std::size_t i = next++; i < due.size(); i = next++) {
            Output output(assets);
            std::string failure;
            try {
                due[i].job->run(output);
            } catch (const std::exception& error) {
                failure = due[i].job->name + ": " + error.what();
            }
            // The job itself ran without the lock, since its Output is its own; the ledger, the
            // failures and the progress are shared.
            const std::scoped_lock lock(mutex);
            if (failure.empty()) {
                ledger[due[i].job->name] = {due[i].fingerprint, output.written()};
            } else {
                // A failed job gets no entry in the ledger, so it is due again in the next bake.
                failures.push_back(failure);
            }
            showProgress(++done, due.size());
        }
    };
    // hardware_concurrency may return 0 when the number is unknown, and without a worker no job
    // would run.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    return failures;
}

void removeStrays(const Path& assets, const Ledger& ledger) {
    std::set<Path> wanted;
    for (const auto& [name, entry] : ledger) {
        for (const std::string& asset : entry.assets) wanted.insert(assets / asset);
    }
    for (const Path& file : filesBelow(assets)) {
        // Paths are compared as they are spelled, so the name of an asset must not contain "." or
        // ".." parts.
        if (!wanted.contains(file)) std::filesystem::remove(file);
    }
}

}  // namespace

void Output::write(const std::string& asset, std::string_view bytes) {
    writeFile(assets_ / asset, bytes);
    written_.push_back(asset);
}

void Plan::add(Job job) {
    if (std::ranges::find(jobs, job.name, &Job::name) != jobs.end())
        throw std::logic_error("the job " + job.name + " is planned twice");
    jobs.push_back(std::move(job));
}

void Plan::addCopy(const Path& file, const std::string& asset) {
    add({asset, {file}, [=](Output& output) { output.write(asset, readFile(file)); }});
}

std::vector<std::string> run(const Plan& plan) {
    const Path& assets = plan.folders.assets;
    // The ledger lies beside the asset folder, as in "assets.ledger", where removeStrays does not
    // come across it.
    const Path ledgerFile = assets.string() + ".ledger";
    std::filesystem::create_directories(assets);

    const Ledger before = readLedger(ledgerFile);
    Fingerprinter fingerprinter(plan.folders.source);
    Ledger ledger;
    std::vector<DueJob> due;
    for (const Job& job : plan.jobs) {
        const std::uint64_t fingerprint = fingerprinter.of(job);
        const auto last = before.find(job.name);
        if (last != before.end() && isCurrent(last->second, fingerprint, assets)) {
            // Only planned jobs are carried over, so the assets of a dropped job become strays.
            ledger.insert(*last);
        } else {
            due.push_back({&job, fingerprint});
        }
    }

    // Written before the work too, so that an interrupted bake does not trust a half-written file.
    writeLedger(ledgerFile, ledger);
    std::vector<std::string> failures = runAll(due, assets, ledger);
    writeLedger(ledgerFile, ledger);
    // After a failure the ledger lacks the failed job, and its earlier assets would be deleted as
    // strays.
    if (failures.empty()) removeStrays(assets, ledger);
    return failures;
}

}  // namespace bake
