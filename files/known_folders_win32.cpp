#include "files/known_folders.h"

#include <shlobj.h>

#include "files/path_spelling.h"
#include "files/system_calls_win32.h"

namespace files {

namespace {

const KNOWNFOLDERID &Id_Of(Known_Folder folder)
{
    return folder == Known_Folder::Documents ? FOLDERID_Documents : FOLDERID_RoamingAppData;
}

} // namespace

std::string Known_Folder_Path(Known_Folder folder)
{
    // Not verified: a folder that is missing is made by whoever writes in it.
    PWSTR wide = nullptr;
    const HRESULT found = ::SHGetKnownFolderPath(Id_Of(folder), KF_FLAG_DONT_VERIFY, nullptr, &wide);
    std::string path;
    if (FAILED(found) || !sys::Utf8_Name(wide, path))
        path.clear();
    ::CoTaskMemFree(wide);
    return Program_Spelling(path);
}

} // namespace files
