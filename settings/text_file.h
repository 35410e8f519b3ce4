#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace settings {

// A file descriptor closed when the object goes away.
class Unique_Fd
{
public:
    Unique_Fd() = default;
    explicit Unique_Fd(int fd) : fd_(fd) {}
    Unique_Fd(Unique_Fd &&other) noexcept;
    Unique_Fd &operator=(Unique_Fd &&other) noexcept;
    Unique_Fd(const Unique_Fd &) = delete;
    Unique_Fd &operator=(const Unique_Fd &) = delete;
    ~Unique_Fd();

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and tells whether the close succeeded.
    bool Close();

private:
    int fd_ = -1;
};

enum class Open_Outcome { Opened, Missing, Failed };

// Opens a regular file for reading. Anything else under that name (a directory,
// a FIFO, a device) counts as Failed, and the open never blocks, so a FIFO
// named like the file cannot stall the program. Missing means the name does not
// exist; Failed covers every other reason, permissions included.
struct Opened_File
{
    Open_Outcome outcome = Open_Outcome::Failed;
    Unique_Fd fd;
    unsigned permissions = 0; // mode bits of the opened file
};
Opened_File Open_Regular_File(const std::string &path);

// One line of a text file: its bytes and the line end that closed it, kept as
// found ("\n", "\r\n", "\r", or "" for a last line without one).
struct Text_Line
{
    std::string text;
    std::string end;
};

// Streams a file line by line through a fixed buffer; a line is held whole.
// LF, CR LF and a lone CR all end a line.
class Line_Reader
{
public:
    explicit Line_Reader(int fd);
    // Next line, or false at the end of the file or on a read error.
    bool Next(Text_Line &line);
    bool Failed() const { return failed_; }

private:
    bool Fill();
    bool Peek(char &c);

    int fd_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t size_ = 0;
    bool at_end_ = false;
    bool failed_ = false;
};

} // namespace settings
