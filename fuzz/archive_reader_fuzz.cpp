// Reads fuzzed bytes as an archive and checks what the reader promises
// whatever they hold: it returns (no crash, no hang); every name it hands
// on is safe, plain and new; no file exceeds the entry limit nor all of
// them the total; End follows only a Begin, and a read that succeeds ends
// every file it began.
//
// Input layout: the whole input is the archive file.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "archives/archive_reader.h"
#include "archives/entry_name.h"
#include "fuzz/fuzz_support.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace {

// Small limits keep each run short; the rules are the same at any size.
const archives::Limits Fuzz_Limits{1 << 20, 200, 4 << 20, 1000};

class Checking_Sink : public archives::Entry_Sink
{
public:
    bool Begin(const std::string &name) override
    {
        fuzz::Require(!open_, "a file began before the last one ended");
        const archives::Checked_Name checked = archives::Check_Entry_Name(name);
        fuzz::Require(checked.fault == archives::Name_Fault::None, "an unsafe name was handed on");
        fuzz::Require(checked.name == name, "a name was handed on in other than its plain form");
        fuzz::Require(names_.insert(name).second, "a name was handed on twice");
        size_ = 0;
        ++begun_;
        open_ = begun_ % 2 == 1; // every other file skipped
        return open_;
    }
    int Write(const void *, std::size_t size) override
    {
        fuzz::Require(open_, "bytes came outside a file");
        size_ += size;
        total_ += size;
        fuzz::Require(size_ <= Fuzz_Limits.entry_bytes, "a file above the entry limit was handed on");
        fuzz::Require(total_ <= Fuzz_Limits.total_bytes, "more than the total was handed on");
        return 0;
    }
    int End() override
    {
        fuzz::Require(open_, "a file ended that had not begun or was skipped");
        open_ = false;
        ++ended_;
        return 0;
    }
    // A file is left open only by a refusal, and only a taken one ends.
    void Check(bool refused) const
    {
        fuzz::Require(refused || !open_, "a sound read left a file unended");
        fuzz::Require(ended_ <= (begun_ + 1) / 2, "a skipped file was ended");
    }

private:
    std::set<std::string> names_;
    bool open_ = false;
    std::uint64_t size_ = 0, total_ = 0;
    std::size_t begun_ = 0, ended_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const test_support::Scratch_Dir scratch;
    const std::string path = scratch.Path("input.zip");
    fuzz::Require(test_support::Write_File(path, std::string(reinterpret_cast<const char *>(data), size)),
                  "cannot write the input");
    Checking_Sink sink;
    const auto refusal = archives::Read_Archive(path, sink, Fuzz_Limits);
    sink.Check(refusal.has_value());
    if (refusal) {
        fuzz::Require(refusal->kind != archives::Refusal_Kind::Read_Failed, "a file that could be read failed to");
        fuzz::Require(!archives::Refusal_Words(*refusal).empty(), "a refusal without words");
    }
    return 0;
}
