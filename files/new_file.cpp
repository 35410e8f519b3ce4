#include "files/new_file.h"

#include <cerrno>

#include "files/byte_stream.h"
#include "files/regular_file.h"
#include "files/system_calls.h"
#include "files/unique_fd.h"

namespace files {
namespace {

// Copies everything `source` gives into `target`, then flushes it: 0 or an errno.
int Copy_Bytes_To(Fd source, const Unique_Fd &target)
{
    Fd_Source input(source);
    Fd_Sink output(target.Get());
    if (!Copy_Bytes(input, output))
        return input.Error() != 0 ? input.Error() : output.Error();
    return Sync(target);
}

} // namespace

int Copy_To_New_File(const std::string &from, const std::string &to)
{
    const Opened_File source = Open_Regular_File(from);
    if (!source.Opened())
        return source.error;
    if (!Can_Name_A_File(to))
        return EINVAL;
    Unique_Fd target(sys::Create_New_File(to.c_str(), source.Permissions()));
    if (!target.Valid())
        return errno;
    int error = Copy_Bytes_To(source.fd.Get(), target);
    if (const int closed = target.Close(); error == 0)
        error = closed;
    if (error == 0)
        error = Sync_Directory_Of(to);
    if (error != 0)
        sys::Unlink(to.c_str());
    return error;
}

} // namespace files
