#pragma once

#include "common/filesave.h"
#include "common/regularfile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Files the program keeps for the user alone in the user's state folder, which are nobody
// else's business and which nothing else should lead the program to: only a regular file of
// that name is read or written, never one a link leads to (a link at the name itself is
// refused as a FIFO or a folder is), a read takes at most a given size, and what is written
// is the user's only (0600, in folders made 0700).

// $XDG_STATE_HOME/zarvel, or ~/.local/state/zarvel when the variable is not set or is not an
// absolute path (which the XDG base directory rules ignore).
QString stateFolder();

// Makes folder and those above it that are missing, each for the owner only (0700); nothing
// when the folder is there, else the system's reason.
std::optional<QString> makePrivateFolder(const QString& folder);

// Reads the regular file at path, or its first limit bytes when it holds more (truncated is
// then set), as readRegularFile does, but never through a link at its end: a link there is
// NotRegular as a FIFO is. The open never blocks.
FileContents readPrivateFile(const QString& path, qint64 limit);

// Makes the regular file at path hold bytes through saveFile, for the user alone: a name that
// is not a regular file (a link, a FIFO, a folder) is refused with nothing written; a file of
// wider mode is made 0600 first, so that the file replacing it keeps 0600; a new one is made
// 0600 in its folder, made for the owner alone when missing.
[[nodiscard]] SaveResult savePrivateFile(const QString& path, const QByteArray& bytes);
