/*
 * Stores preferences through a writer thread, so that callers only wait for it in flush() and the
 * destructor. write() merges changes into waiting_ and wakes keepWriting(), which takes the whole
 * batch, writes it without holding the lock, and puts it back if that failed. mutex_ guards the
 * batch, the failure text and the three flags, while leftAlone_ and reportedFailure_ are never
 * touched by the writer. read() belongs before any write(), since it may move the file away or
 * rule out saving.
 */
#include "desktop/files/save_file.h"

#include <chrono>
#include <utility>

#include "desktop/files/preference_table.h"

namespace pelvaro {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kRetryAfter{1};

fs::path unusedName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file.string() + ".unreadable-" + std::to_string(number);
        // The status of the link itself is asked for, so a dangling link counts as a taken name
        // too.
        if (!fs::exists(fs::symlink_status(name))) return name;
    }
}

}  // namespace

// The thread uses the other members at once, so writer_ has to stay the last one declared.
SaveFile::SaveFile(const fs::path& folder, Log& log)
    : file_(fs::absolute(folder / kName)), log_(log), writer_([this] { keepWriting(); }) {}

SaveFile::~SaveFile() {
    // This comes before closing_ is set, because the writer then returns without looking at what
    // still waits.
    if (!flush()) log_.warning("The latest progress could not be saved in " + file_.string());
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

PreferenceValues SaveFile::read() {
    try {
        if (fs::exists(file_)) return readPreferenceTable(file_);
    } catch (const DatabaseError& error) {
        if (error.isBusy()) {
            leaveAlone(error.what());
        } else {
            setAside(error.what());
        }
    } catch (const fs::filesystem_error& error) {
        leaveAlone(error.code().message());
    }
    return {};
}

void SaveFile::setAside(const std::string& reason) try {
    const fs::path aside = unusedName(file_);
    fs::rename(file_, aside);
    std::error_code noJournal;
    // SQLite finds a journal by its database's name, so it moves along and cannot be taken for the
    // new file's. Often there is none, hence the ignored error.
    fs::rename(file_.string() + "-journal", aside.string() + "-journal", noJournal);
    log_.warning("The save file cannot be read (" + reason + "). It is kept as " + aside.string() +
                 ", and a new one is begun.");
} catch (const fs::filesystem_error&) {
    leaveAlone(reason);
}

void SaveFile::leaveAlone(const std::string& reason) {
    leftAlone_ = true;
    log_.warning(file_.string() + " cannot be read (" + reason +
                 "). It is left as it is, and this run will not be saved.");
}

void SaveFile::write(PreferenceChanges changes) {
    if (leftAlone_) return;
    const std::lock_guard lock(mutex_);
    changes.merge(waiting_);  // of two values for a key, the newer stays
    waiting_ = std::move(changes);
    changed_.notify_all();
}

bool SaveFile::flush() {
    std::unique_lock lock(mutex_);
    hurry_ = true;
    changed_.notify_all();
    // The writer clears hurry_ and sets writing_ under one lock. When both are false, an attempt
    // that began after this call has ended, even if another was under way before.
    changed_.wait(lock, [this] { return !hurry_ && !writing_; });
    const bool saved = waiting_.empty() && !leftAlone_;
    lock.unlock();
    report();
    return saved;
}

void SaveFile::report() {
    const std::lock_guard lock(mutex_);
    if (failure_ == reportedFailure_) return;
    reportedFailure_ = failure_;
    if (failure_.empty()) {
        log_.info("Saving works again.");
    } else {
        log_.warning("Saving to " + file_.string() + " failed (" + failure_ + "). It will be tried again.");
    }
}

void SaveFile::keepWriting() {
    std::unique_lock lock(mutex_);
    while (true) {
        // A failed batch is waiting again, so the next wait would return at once. This one spaces
        // out the attempts, and new changes do not shorten it.
        if (!failure_.empty()) changed_.wait_for(lock, kRetryAfter, [this] { return hurry_ || closing_; });
        changed_.wait(lock, [this] { return hurry_ || closing_ || !waiting_.empty(); });
        if (closing_) return;

        PreferenceChanges changes = std::exchange(waiting_, {});
        hurry_ = false;
        writing_ = true;
        lock.unlock();
        std::string failure = tryToWrite(changes);
        lock.lock();
        writing_ = false;
        failure_ = std::move(failure);
        // Merging adds only the keys that are absent, so a value that arrived during the attempt
        // wins over the failed one.
        if (!failure_.empty()) waiting_.merge(changes);
        changed_.notify_all();
    }
}

std::string SaveFile::tryToWrite(const PreferenceChanges& changes) const try {
    if (changes.empty()) return {};
    fs::create_directories(file_.parent_path());
    writePreferenceTable(file_, changes);
    return {};
} catch (const std::exception& error) {
    return error.what();
}

}  // namespace pelvaro
