#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/base/log.h"
#include "platform/host/preferences.h"

namespace pelvaro {

// The preferences on disk. A thread of its own does the writing, so that no frame waits for the disk.
class SaveFile : public PreferenceFile {
public:
    static constexpr const char* kName = "save.sqlite";

    SaveFile(const std::filesystem::path& folder, Log& log);
    ~SaveFile() override;

    // A file that cannot be read is set aside under another name, and a new one is begun.
    PreferenceValues read() override;
    void write(PreferenceChanges changes) override;

    // Waits for one more attempt, and returns whether everything is on disk.
    bool flush();
    // Logs what the writer has to tell: the log belongs to the main thread.
    void report();

private:
    void setAside(const std::string& reason);
    void leaveAlone(const std::string& reason);
    void keepWriting();
    std::string tryToWrite(const PreferenceChanges& changes) const;

    std::filesystem::path file_;
    Log& log_;
    bool leftAlone_ = false;  // it holds a game that we could not read, and must not write over
    std::string reportedFailure_;

    std::mutex mutex_;
    std::condition_variable changed_;
    PreferenceChanges waiting_;
    std::string failure_;  // of the last attempt
    bool writing_ = false;
    bool hurry_ = false;
    bool closing_ = false;
    std::thread writer_;
};

}  // namespace pelvaro
