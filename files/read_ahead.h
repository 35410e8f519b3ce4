#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include <sys/types.h>

#include "files/byte_stream.h"
#include "files/regular_file.h"

namespace files {

// Reads through a descriptor the caller keeps open, on a thread of its own
// that reads the next pieces while the caller works on the one before. On a
// large file the copying out of the system's cache costs about as much as a
// simple pass over the bytes; read ahead, it runs beside that pass on
// another processor instead of before it.
//
// Errors come in the stream's order: the pieces read before a failure are
// all given first. Destroying the source stops the reading at once.
class Read_Ahead_Source : public Byte_Source
{
public:
    // Throws std::system_error when no thread can be started.
    explicit Read_Ahead_Source(int fd);
    ~Read_Ahead_Source() override;
    Read_Ahead_Source(const Read_Ahead_Source &) = delete;
    Read_Ahead_Source &operator=(const Read_Ahead_Source &) = delete;

    std::string_view Next() override;

private:
    static constexpr int Piece_Count = 3;

    struct Piece {
        std::unique_ptr<char[]> bytes{new char[Stream_Buffer_Size]};
        std::size_t size = 0;
        int error = 0;
        bool filled = false; // by the reader; cleared when the caller is done with it
    };

    void Read_Pieces();
    bool Fill(Piece &piece);

    int fd_;
    Piece pieces_[Piece_Count];
    int next_ = 0;           // the piece Next gives
    bool holding_ = false;   // the caller still uses the piece before next_
    bool finished_ = false;  // the end or a failure was given
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread reader_;
};

// A source for an open regular file: read ahead when the file is large
// enough for that to pay (or when no thread can be had, read in place).
std::unique_ptr<Byte_Source> Source_For(const Opened_File &file);

// Writes through a descriptor the caller keeps open, on a thread of its own
// that writes each full buffer while the caller fills the next. Flush waits
// for every byte to be written and gives the first failure; a failure is also
// given by the writes that follow it, one buffer late at most.
class Write_Behind_Sink : public Byte_Sink
{
public:
    // Throws std::system_error when no thread can be started.
    explicit Write_Behind_Sink(int fd);
    ~Write_Behind_Sink() override; // writes what is held, then stops
    Write_Behind_Sink(const Write_Behind_Sink &) = delete;
    Write_Behind_Sink &operator=(const Write_Behind_Sink &) = delete;

    bool Write(const char *data, std::size_t size) override;
    bool Flush() override;

private:
    void Hand_Over();
    void Write_Buffers();

    int fd_;
    std::unique_ptr<char[]> filling_{new char[Stream_Buffer_Size]};
    std::size_t used_ = 0;
    std::unique_ptr<char[]> handed_; // being written by the writer
    std::size_t handed_size_ = 0;
    std::unique_ptr<char[]> spare_{new char[Stream_Buffer_Size]};
    int writer_error_ = 0;
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread writer_;
};

// A sink for an open file about to take some `expected_bytes`: written
// behind when that is enough for it to pay (or when no thread can be had,
// written in place).
std::unique_ptr<Byte_Sink> Sink_For(int fd, off_t expected_bytes);

} // namespace files
