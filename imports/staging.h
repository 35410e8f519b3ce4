#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/durable_batch.h"
#include "files/file_status.h"
#include "files/unique_fd.h"
#include "imports/skins_in_source.h"
#include "imports/source_reading.h"

namespace imports {

// The hidden folder in the skins folder where one source's files wait while
// the source is read and checked: one per source, removed with everything
// still in it when the object goes away, whatever happened. Only the files
// that may be a skin's are kept, each under a number of its own; every
// entry's name is kept, in the source's order.
class Staging : public Entry_Receiver
{
public:
    explicit Staging(const std::string &skins_directory);
    ~Staging() override;
    Staging(const Staging &) = delete;
    Staging &operator=(const Staging &) = delete;

    // 0, or the errno of making the folder or of the first file that could
    // not be kept (which stops the read).
    int Error() const { return error_; }
    // The file that failed, when Error is set.
    const std::string &Failed_Path() const { return failed_path_; }
    const std::string &Folder() const { return folder_; }

    bool Begin(const std::string &entry) override;
    int Write(const void *data, std::size_t size) override;
    int End() override;
    void Skipped(const std::string &entry, Left_Out_Reason reason) override;

    // Every regular file of the source, in its order.
    const std::vector<std::string> &Entries() const { return entries_; }
    // The entries not read at all (links, special files, hidden folders).
    const std::vector<Left_Out_Entry> &Skipped_Entries() const { return skipped_; }
    // Where entry `index` waits; "" when it was not kept.
    const std::string &Kept_Path(std::size_t index) const { return kept_[index].path; }
    // What the system told of it once written (to know it again in place).
    const files::File_Info &Kept_Info(std::size_t index) const { return kept_[index].info; }
    // The bytes kept so far, for a progress report.
    std::uint64_t Bytes_Kept() const { return bytes_; }

    // Makes every file kept durable (see files::Durable_Batch): 0 or an errno.
    int Make_Durable();
    // Entry `index` has gone to its place: it is no longer removed here.
    void Moved_Away(std::size_t index) { kept_[index].path.clear(); }

private:
    struct Kept_File {
        std::string path;
        files::File_Info info;
    };
    int Fail(int error, const std::string &path);

    std::string folder_;
    std::vector<std::string> entries_;
    std::vector<Kept_File> kept_;
    std::vector<Left_Out_Entry> skipped_;
    files::Unique_Fd file_; // the file being kept
    std::optional<files::Durable_Batch> batch_;
    std::uint64_t bytes_ = 0;
    int error_ = 0;
    std::string failed_path_;
};

} // namespace imports
