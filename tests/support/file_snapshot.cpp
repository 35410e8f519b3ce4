#include "support/file_snapshot.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QCryptographicHash>
#include <QFile>

namespace test_support {

namespace fs = std::filesystem;

namespace {

std::string Digest_Of(const fs::path &path)
{
    QFile file(QString::fromStdString(path.u8string()));
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return "unreadable";
    return hash.result().toHex().toStdString();
}

Entry_State State_Of(const fs::path &path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    Entry_State state;
    switch (status.type()) {
    case fs::file_type::regular:
        state.kind = "file";
        state.size = fs::file_size(path, error);
        state.content = Digest_Of(path);
        break;
    case fs::file_type::directory:
        state.kind = "dir";
        break;
    case fs::file_type::symlink:
        state.kind = "link";
        state.content = fs::read_symlink(path, error).u8string();
        break;
    case fs::file_type::not_found:
        state.kind = "missing";
        break;
    default:
        state.kind = "other";
        break;
    }
    return state;
}

bool Is_Excluded(const std::string &relative, const std::vector<std::string> &excluded)
{
    return std::any_of(excluded.begin(), excluded.end(), [&relative](const std::string &path) {
        return relative == path || relative.rfind(path + "/", 0) == 0;
    });
}

} // namespace

Tree_State Snapshot(const std::string &root, const std::vector<std::string> &excluded)
{
    Tree_State tree;
    std::error_code error;
    const fs::path top = fs::u8path(root);
    fs::recursive_directory_iterator entry(top, fs::directory_options::skip_permission_denied, error);
    for (const fs::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
        const std::string relative = entry->path().lexically_relative(top).generic_u8string();
        if (Is_Excluded(relative, excluded)) {
            if (entry->is_directory(error))
                entry.disable_recursion_pending();
            continue;
        }
        tree[relative] = State_Of(entry->path());
    }
    return tree;
}

std::vector<std::string> Changes_Between(const Tree_State &before, const Tree_State &after)
{
    std::vector<std::string> changes;
    for (const auto &[path, state] : before) {
        const auto now = after.find(path);
        if (now == after.end())
            changes.push_back("removed " + path);
        else if (!(now->second == state))
            changes.push_back("changed " + path);
    }
    for (const auto &[path, state] : after) {
        if (before.find(path) == before.end())
            changes.push_back("added " + path);
    }
    return changes;
}

std::vector<std::string> Damaged_Entries(const Tree_State &before, const std::string &root)
{
    std::vector<std::string> damaged;
    for (const auto &[path, state] : before) {
        const Entry_State now = State_Of(fs::u8path(root) / fs::u8path(path));
        if (now.kind == "missing")
            damaged.push_back("removed " + path);
        else if (!(now == state))
            damaged.push_back("changed " + path);
    }
    return damaged;
}

} // namespace test_support
