#pragma once
// A program started as Windows starts one: with its arguments in UTF-16,
// which may hold what no UTF-8 string spells (a lone surrogate).
#include <string>
#include <vector>

#include "support/child_process.h"

namespace test_support {

// Run_Child with the arguments as the command line carries them.
Child_Result Run_Child_Wide(const std::string &program, const std::vector<std::wstring> &arguments,
                            const std::string &out_path, const std::string &err_path);

} // namespace test_support
