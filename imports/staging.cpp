/*
 * Keeps the files of one source in a hidden folder until they are moved to their place or the
 * object is destroyed. Begin adds one element to both entries_ and kept_, so an index means the
 * same entry in each, kept or not. The first error stays in error_ and makes Write, End and
 * Make_Durable return at once. Make_Durable belongs after the last End, since only files handed to
 * the batch there are covered.
 */
#include "imports/staging.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

#include "files/byte_stream.h"
#include "files/path_parts.h"
#include "files/system_calls.h"

namespace imports {

namespace {

// Hidden, so that neither the catalogue nor a file manager's usual view
// shows it, and named for what left it, should a killed import leave it.
std::string Staging_Name()
{
    static std::mt19937_64 generator{std::random_device{}()};
    char name[40];
    // The mask leaves 48 bits, which is 12 hex digits; with the 16 characters before them and the
    // final null, 29 of the 40 bytes are used.
    std::snprintf(name, sizeof name, ".quarvel-import-%012llx",
                  static_cast<unsigned long long>(generator() & 0xFFFFFFFFFFFFull));
    return name;
}

int Make_Staging_Folder(const std::string &skins_directory, std::string &folder)
{
    constexpr int Name_Attempts = 16;
    // Starting at EEXIST lets the first attempt run. Only a name already in use is tried again;
    // any other error ends the loop.
    int error = EEXIST;
    for (int attempt = 0; attempt < Name_Attempts && error == EEXIST; ++attempt) {
        folder = files::Join_Path(skins_directory, Staging_Name());
        error = files::sys::Make_Directory(folder.c_str()) == 0 ? 0 : errno;
    }
    return error;
}

} // namespace

Staging::Staging(const std::string &skins_directory)
{
    if (const int error = Make_Staging_Folder(skins_directory, folder_)) {
        Fail(error, folder_);
        // Cleared after Fail has copied it: the destructor must not remove a folder that this
        // object did not make.
        folder_.clear();
        return;
    }
    batch_.emplace(folder_);
}

Staging::~Staging()
{
    // A directory can be removed only when empty, so the files are closed first, then unlinked,
    // and the folder goes last.
    file_.Close();
    batch_.reset(); // closes what Windows keeps open, so that it can go
    for (const Kept_File &kept : kept_) {
        if (!kept.path.empty())
            files::sys::Unlink(kept.path.c_str());
    }
    if (!folder_.empty())
        files::sys::Remove_Directory(folder_.c_str());
}

int Staging::Fail(int error, const std::string &path)
{
    if (error_ == 0) {
        error_ = error;
        failed_path_ = path;
    }
    return error_;
}

bool Staging::Begin(const std::string &entry)
{
    entries_.push_back(entry);
    kept_.emplace_back();
    if (!Could_Be_Skin_File(entry) || error_ != 0)
        return error_ != 0; // after a failure, Write stops the read
    // Numbered by position, the third entry being "2", so equal file names from different folders
    // cannot collide.
    const std::string path = files::Join_Path(folder_, std::to_string(kept_.size() - 1));
    file_ = files::Unique_Fd(files::sys::Create_New_File(path.c_str(), 0666));
    if (!file_.Valid()) {
        Fail(errno, path);
        return true;
    }
    // Recorded only once the file exists, so the destructor unlinks nothing that was not created
    // here.
    kept_.back().path = path;
    return true;
}

int Staging::Write(const void *data, std::size_t size)
{
    if (error_ != 0)
        return error_;
    if (const int error = files::Write_All(file_.Get(), static_cast<const char *>(data), size))
        return Fail(error, kept_.back().path);
    bytes_ += size;
    return 0;
}

int Staging::End()
{
    // An empty file gets no Write, so a failure in Begin is first reported here.
    if (error_ != 0)
        return error_;
    Kept_File &kept = kept_.back();
    if (!kept.path.empty()) {
        const files::File_Status status = files::Status_Of(kept.path);
        if (!status.Found())
            return Fail(status.error, kept.path);
        kept.info = status.status;
        // The batch takes the descriptor over, leaving file_ free for the next Begin.
        if (const int error = batch_->Add(std::move(file_)))
            return Fail(error, kept.path);
    }
    return 0;
}

void Staging::Skipped(const std::string &entry, Left_Out_Reason reason)
{
    skipped_.push_back({entry, reason});
}

int Staging::Make_Durable()
{
    if (error_ != 0)
        return error_;
    if (const int error = batch_->Make_Durable())
        return Fail(error, folder_);
    return 0;
}

} // namespace imports
