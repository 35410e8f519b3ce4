/*
 * Feeds an archive into an import by joining two interfaces: what archives::Read_Archive gives to
 * its sink goes straight to the import's Entry_Receiver, whose answers go back unchanged. A
 * refusal is turned into a Read_Failure that names the archive, and a read without one gives
 * nullopt.
 */
#include "imports/source_reading.h"

#include "archives/archive_reader.h"

namespace imports {

namespace {

// Hands the archive's files on to the receiver.
class Receiving_Sink : public archives::Entry_Sink
{
public:
    explicit Receiving_Sink(Entry_Receiver &receiver) : receiver_(receiver) {}
    bool Begin(const std::string &name) override { return receiver_.Begin(name); }
    int Write(const void *data, std::size_t size) override { return receiver_.Write(data, size); }
    int End() override { return receiver_.End(); }

private:
    Entry_Receiver &receiver_;
};

// Only a failed read or write carries an error number, and only the default case carries words. A
// Sink_Failed is told as Write_Failed, since the sink passes on the receiver's own errors. A kind
// without a case here is told as Refused.
Read_Failure Failure_Of(const std::string &path, const archives::Refusal &refusal)
{
    using Kind = archives::Refusal_Kind;
    switch (refusal.kind) {
    case Kind::Read_Failed:
        return {Read_Failure::Kind::Read_Failed, path, refusal.error, {}};
    case Kind::Sink_Failed:
        return {Read_Failure::Kind::Write_Failed, path, refusal.error, {}};
    case Kind::Cancelled:
        return {Read_Failure::Kind::Cancelled, path, 0, {}};
    default:
        return {Read_Failure::Kind::Refused, path, 0, archives::Refusal_Words(refusal)};
    }
}

} // namespace

bool Is_Archive_Name(const std::string &path)
{
    return archives::Has_Archive_Suffix(path);
}

std::optional<Read_Failure> Read_Archive_Source(const std::string &path, Entry_Receiver &receiver,
                                                const std::function<bool()> &cancelled)
{
    Receiving_Sink sink(receiver);
    if (const std::optional<archives::Refusal> refusal = archives::Read_Archive(path, sink, {}, cancelled))
        return Failure_Of(path, *refusal);
    return std::nullopt;
}

} // namespace imports
