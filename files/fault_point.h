#pragma once
// Where a system call of the file layer may be made to fail on purpose.
// The program's build of the calls (quarvel_system_calls) makes every call:
// QUARVEL_FAILS_NOW is false and the check is not there at all. The suites
// that test failures link the same calls built with QUARVEL_FAULT_PLAN
// (quarvel_system_calls_with_faults), where each call first asks the
// suites' fault plan (tests/support/call_faults.h), which counts it and,
// when it is the one planned to fail, sets errno and answers true.
#ifdef QUARVEL_FAULT_PLAN
#include "support/call_faults.h"
#define QUARVEL_FAILS_NOW(kind) (::test_support::Fails_Now(::test_support::Call::kind))
#else
#define QUARVEL_FAILS_NOW(kind) false
#endif
