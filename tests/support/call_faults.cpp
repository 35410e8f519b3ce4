#include "support/call_faults.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <iterator>

namespace test_support {

namespace {

constexpr std::size_t Call_Count = std::size(All_Calls);

// The program has one thread that touches files; the counts need no lock.
struct Fault_Plan {
    std::array<int, Call_Count> made{};
    Call call = Call::Open;
    int nth = 0; // 0: no fault planned
    int error = 0;
};

Fault_Plan &Plan()
{
    static Fault_Plan plan;
    return plan;
}

// Counts the call and tells whether it is the one to fail, errno then set
// to the planned error.
bool Fails_Now(Call call)
{
    Fault_Plan &plan = Plan();
    const int made = ++plan.made[static_cast<std::size_t>(call)];
    if (plan.nth == 0 || plan.call != call || made != plan.nth)
        return false;
    errno = plan.error;
    return true;
}

} // namespace

} // namespace test_support

// The file layer's hook, answered by the plan.
bool files::sys::Fault_Planned(Call call)
{
    return test_support::Fails_Now(call);
}

namespace test_support {

const char *Name_Of(Call call)
{
    switch (call) {
    case Call::Open:
        return "open";
    case Call::Stat:
        return "stat";
    case Call::Read:
        return "read";
    case Call::Write:
        return "write";
    case Call::Flush:
        return "flush";
    case Call::Rename:
        return "rename";
    case Call::Rename_No_Replace:
        return "rename-noreplace";
    case Call::Link:
        return "link";
    case Call::Chmod:
        return "chmod";
    case Call::Close:
        return "close";
    case Call::List:
        return "list";
    case Call::Remove:
        return "remove";
    case Call::Make:
        return "mkdir";
    case Call::Trash:
        return "trash";
    case Call::Watch:
        return "watch";
    }
    return "?";
}

void Fail_Call(Call call, int nth, int error)
{
    Reset_Calls();
    Plan().call = call;
    Plan().nth = nth;
    Plan().error = error;
}

void Reset_Calls()
{
    Plan() = Fault_Plan{};
}

int Calls_Made(Call call)
{
    return Plan().made[static_cast<std::size_t>(call)];
}

} // namespace test_support
