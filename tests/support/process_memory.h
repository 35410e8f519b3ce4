#pragma once

#include <cstddef>

// The memory of this test program, as the kernel counts it.
namespace test_support {

// Resident set size now (/proc/self/statm), in bytes; 0 when unknown.
std::size_t Resident_Bytes();

// Starts a new peak: from now on Peak_Resident_Bytes counts from the
// current resident size. False when the kernel does not allow it.
bool Reset_Peak_Resident();

// The highest resident size since the last reset (VmHWM), in bytes; 0 when
// unknown.
std::size_t Peak_Resident_Bytes();

// What the heap holds for the program: under AddressSanitizer the bytes
// allocated and not yet freed (its quarantine keeps freed blocks resident,
// so the resident size only grows there); otherwise the resident size.
std::size_t Heap_Or_Resident_Bytes();

} // namespace test_support
