#include "files/new_file.h"

#include "files/atomic_replace.h"
#include "files/byte_stream.h"
#include "files/regular_file.h"

namespace files {

int Copy_To_New_File(const std::string &from, const std::string &to)
{
    const Opened_File source = Open_Regular_File(from);
    if (!source.Opened())
        return source.error;
    Atomic_Replace target(to, If_Taken::Refuse, source.Permissions());
    if (!target.Started())
        return target.Error();
    Fd_Source input(source.fd.Get());
    if (!Copy_Bytes(input, target) && input.Error() != 0)
        return input.Error();
    const int error = target.Commit();
    // A copy whose directory could not be flushed is not done: it goes.
    if (error != 0)
        target.Withdraw();
    return error;
}

} // namespace files
