#pragma once
// The fault plan of the suites: counts the file layer's system calls by kind
// and makes the nth call of a kind fail. Only the suites' build of the
// system calls (quarvel_system_calls_with_faults) asks it, through the
// hook the file layer declares (files/fault_point.h), which this plan
// defines; the program's build calls the system straight and holds none
// of this.
#include "files/fault_point.h"

namespace test_support {

// The kinds of system calls, as the file layer names them.
using Call = files::sys::Call;
// The first call that looks at what stands under a name: a status call on
// POSIX, an open on Windows.
#ifdef _WIN32
inline constexpr Call Look_Call = Call::Open;
#else
inline constexpr Call Look_Call = Call::Stat;
#endif
inline constexpr Call All_Calls[] = {
    Call::Open, Call::Stat,  Call::Read,  Call::Write, Call::Flush,  Call::Rename, Call::Rename_No_Replace,
    Call::Link, Call::Chmod, Call::Close, Call::List,  Call::Remove, Call::Make,   Call::Trash,
    Call::Watch};
const char *Name_Of(Call call);

// From now on, the `nth` call (counting from 1) of `call` fails with `error`
// instead of being made, and every call is counted. Once only: the calls
// after it are made as usual. Reset ends it and clears the counts.
void Fail_Call(Call call, int nth, int error);
void Reset_Calls();
// The calls of a kind made since the last Reset_Calls.
int Calls_Made(Call call);

} // namespace test_support
