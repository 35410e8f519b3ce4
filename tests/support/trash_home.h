#pragma once
// The trash the suites fill. On Linux it is the freedesktop home trash of a
// test folder, set as XDG_DATA_HOME for the life of the object. Under Wine
// the Recycle Bin is the host's freedesktop trash, under the XDG_DATA_HOME
// the suite was started with (the Windows build's test runs set it): the
// folder given is then not used. Plain C++: no Qt.
#include <cstddef>
#include <string>

namespace test_support {

class Trash_Home
{
public:
    explicit Trash_Home(const std::string &data_home);
    ~Trash_Home();
    Trash_Home(const Trash_Home &) = delete;
    Trash_Home &operator=(const Trash_Home &) = delete;

    // The trash folder (with its files/ and info/); "" where the system's
    // trash is not one that a suite can look into.
    const std::string &Folder() const { return folder_; }
    // Whether the trash holds no more files and records than when this
    // object was made.
    bool Holds_Nothing() const;

private:
    std::size_t Count() const;

    std::string folder_;
    std::string before_; // XDG_DATA_HOME before, with "set" in front; "" when it was not
    std::size_t count_ = 0;
};

} // namespace test_support
