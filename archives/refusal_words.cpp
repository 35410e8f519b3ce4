/*
 * Turns a refusal into an English phrase to follow the archive's name. The kind picks the phrase;
 * for most kinds that concern an entry, its quoted name becomes the subject, and without one the
 * phrase speaks of the archive. For an unsafe name the reason is found by running the name check
 * again on the refused name.
 */
#include "archives/archive_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "archives/entry_name.h"
#include "files/error_text.h"

namespace archives {

namespace {

// The name between quotes, its control characters and any byte that is not
// UTF-8 shown as \xNN, so that the words print as one line.
std::string Quoted(const std::string &name)
{
    std::string shown = "'";
    // Asked once for the whole name: a single bad byte makes every byte from 0x80 up print as an
    // escape, those of sound sequences included.
    const bool utf8 = Is_Utf8(name);
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || (byte >= 0x80 && !utf8)) {
            // The byte is unsigned, so it prints as two digits at most: a tab gives \x09, four
            // characters and the final null.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown + "'";
}

std::string Why_Unsafe(const std::string &name)
{
    switch (Check_Entry_Name(name).fault) {
    case Name_Fault::Empty:
        return "has no name";
    case Name_Fault::Absolute:
        return "is an absolute path";
    case Name_Fault::Drive:
        return "names a drive";
    case Name_Fault::Parent:
        return "leaves the archive's folder";
    case Name_Fault::Backslash:
        return "holds a backslash";
    case Name_Fault::Control:
        return "holds a control character";
    case Name_Fault::Not_Utf8:
        return "is not UTF-8";
    case Name_Fault::None:
        break;
    }
    // Only a name that could not be read as UTF-8 at all shows no fault.
    return "is not UTF-8";
}

std::string About_Entry(const Refusal &refusal, const std::string &words)
{
    // With the entry "a.png" and the words "is a link" this gives: entry 'a.png' is a link.
    return refusal.entry.empty() ? words : "entry " + Quoted(refusal.entry) + " " + words;
}

} // namespace

std::string Refusal_Words(const Refusal &refusal)
{
    switch (refusal.kind) {
    case Refusal_Kind::Not_An_Archive:
        return "is not a zip, tar or tar.gz archive";
    case Refusal_Kind::Damaged:
        return About_Entry(refusal, "is damaged" + (refusal.detail.empty() ? std::string() : ": " + refusal.detail));
    case Refusal_Kind::Unsafe_Name:
        // Quotes the name even when it is empty, which About_Entry would leave out, so that an
        // empty name reads: entry '' has no name.
        return "entry " + Quoted(refusal.entry) + " " + Why_Unsafe(refusal.entry);
    case Refusal_Kind::Link:
        return About_Entry(refusal, "is a link");
    case Refusal_Kind::Special_File:
        return About_Entry(refusal, "is a device, FIFO or socket");
    case Refusal_Kind::Encrypted:
        return About_Entry(refusal, "is encrypted");
    case Refusal_Kind::Entry_Too_Large:
        return About_Entry(refusal, "is too large");
    case Refusal_Kind::Too_Many_Entries:
        return "holds too many entries";
    case Refusal_Kind::Too_Large:
        // The refusal may name the entry at which the total was passed, but the limit is the whole
        // archive's, so the words leave it out.
        return "holds too much data in all";
    case Refusal_Kind::Ratio:
        return About_Entry(refusal, "expands too far beyond its compressed size");
    case Refusal_Kind::Duplicate_Name:
        return About_Entry(refusal, "is in the archive twice");
    case Refusal_Kind::Read_Failed:
        // The open that does not follow links reports one in the path's last place as ELOOP, which
        // gets words of its own.
        if (refusal.error == ELOOP)
            return "is a symbolic link, which is not followed";
        return "cannot be read: " + files::Error_Text(refusal.error);
    case Refusal_Kind::Sink_Failed:
        return About_Entry(refusal, "could not be written: " + files::Error_Text(refusal.error));
    case Refusal_Kind::Cancelled:
        return "was not read: cancelled";
    }
    // Every listed kind returns above; this serves a value outside the enumeration.
    return "cannot be read";
}

} // namespace archives
