#pragma once
#include <optional>
#include <string>

#include <QImage>

// Loads a picture for the preview. Only a regular file is ever opened (a
// FIFO, a device or a directory under that name would block or mislead the
// reader), and its header is checked before decoding, so a file that claims
// an enormous size is refused without allocating it. Empty when the file is
// missing, unreadable, too large, not a picture, corrupt, or a bitmap cut
// short (rows missing, or run-length codes that stop before the picture
// ends), which the reader would otherwise fill with leftover memory.
std::optional<QImage> Load_Picture(const std::string &path);
