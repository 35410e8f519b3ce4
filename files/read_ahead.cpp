#include "files/read_ahead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <unistd.h>

namespace files {

namespace {

// Below this, starting a thread costs more than the reading or writing it
// would hide.
constexpr off_t Thread_Threshold = 4 * static_cast<off_t>(Stream_Buffer_Size);

// The threaded stream over `fd` when `bytes` are enough for it to pay, else
// (or when no thread can be had) the stream that works in place.
template <typename Stream, typename Threaded, typename In_Place>
std::unique_ptr<Stream> Threaded_If_It_Pays(int fd, off_t bytes)
{
    if (bytes >= Thread_Threshold) {
        try {
            return std::make_unique<Threaded>(fd);
        } catch (const std::system_error &) {
            // No thread to spare.
        }
    }
    return std::make_unique<In_Place>(fd);
}

} // namespace

Read_Ahead_Source::Read_Ahead_Source(int fd) : fd_(fd)
{
    reader_ = std::thread(&Read_Ahead_Source::Read_Pieces, this);
}

Read_Ahead_Source::~Read_Ahead_Source()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    reader_.join();
}

std::string_view Read_Ahead_Source::Next()
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (holding_) {
        pieces_[(next_ + Piece_Count - 1) % Piece_Count].filled = false;
        holding_ = false;
        changed_.notify_all();
    }
    if (finished_)
        return {};
    Piece &piece = pieces_[next_];
    changed_.wait(lock, [&piece] { return piece.filled; });
    if (piece.error != 0 || piece.size == 0) {
        error_ = piece.error;
        finished_ = true;
        return {};
    }
    next_ = (next_ + 1) % Piece_Count;
    holding_ = true;
    return {piece.bytes.get(), piece.size};
}

// Fills the pieces in turn, each once the caller is done with it, up to the
// end of the file or the first failure.
void Read_Ahead_Source::Read_Pieces()
{
    for (int index = 0;; index = (index + 1) % Piece_Count) {
        Piece &piece = pieces_[index];
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this, &piece] { return stopping_ || !piece.filled; });
            if (stopping_)
                return;
        }
        // The piece is the reader's alone until it is marked filled.
        const bool more = Fill(piece);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            piece.filled = true;
        }
        changed_.notify_all();
        if (!more)
            return;
    }
}

// False once the piece holds the end of the file (size 0) or a failure.
bool Read_Ahead_Source::Fill(Piece &piece)
{
    for (;;) {
        const ssize_t got = ::read(fd_, piece.bytes.get(), Stream_Buffer_Size);
        if (got >= 0) {
            piece.size = static_cast<std::size_t>(got);
            piece.error = 0;
            return got > 0;
        }
        if (errno != EINTR) {
            piece.size = 0;
            piece.error = errno;
            return false;
        }
    }
}

std::unique_ptr<Byte_Source> Source_For(const Opened_File &file)
{
    return Threaded_If_It_Pays<Byte_Source, Read_Ahead_Source, Fd_Source>(file.fd.Get(), file.status.st_size);
}

Write_Behind_Sink::Write_Behind_Sink(int fd) : fd_(fd)
{
    writer_ = std::thread(&Write_Behind_Sink::Write_Buffers, this);
}

Write_Behind_Sink::~Write_Behind_Sink()
{
    Flush();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

bool Write_Behind_Sink::Write(const char *data, std::size_t size)
{
    while (error_ == 0 && size > 0) {
        const std::size_t room = std::min(size, Stream_Buffer_Size - used_);
        std::memcpy(filling_.get() + used_, data, room);
        used_ += room;
        data += room;
        size -= room;
        if (used_ == Stream_Buffer_Size)
            Hand_Over();
    }
    return error_ == 0;
}

bool Write_Behind_Sink::Flush()
{
    if (used_ > 0)
        Hand_Over();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return handed_ == nullptr; });
    if (error_ == 0)
        error_ = writer_error_;
    return error_ == 0;
}

// Gives the filled buffer to the writer once it is done with the last one.
void Write_Behind_Sink::Hand_Over()
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return handed_ == nullptr; });
    if (writer_error_ != 0) {
        error_ = writer_error_;
        used_ = 0;
        return;
    }
    handed_ = std::move(filling_);
    handed_size_ = used_;
    filling_ = std::move(spare_);
    used_ = 0;
    lock.unlock();
    changed_.notify_all();
}

void Write_Behind_Sink::Write_Buffers()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || handed_ != nullptr; });
        if (handed_ == nullptr)
            return;
        lock.unlock();
        // No buffer is handed over once a write has failed.
        const int error = Write_All(fd_, handed_.get(), handed_size_);
        lock.lock();
        writer_error_ = error;
        spare_ = std::move(handed_);
        changed_.notify_all();
    }
}

std::unique_ptr<Byte_Sink> Sink_For(int fd, off_t expected_bytes)
{
    return Threaded_If_It_Pays<Byte_Sink, Write_Behind_Sink, Fd_Sink>(fd, expected_bytes);
}

} // namespace files
