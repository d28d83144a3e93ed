#pragma once

#include <functional>
#include <string>

namespace ternorbis {

namespace Ludo {

// Puts `content` into the file named `path` so that the file holds, at every moment and after a
// crash or power cut, either its old content or the whole new one.
//
// A symbolic link at `path` is followed, as LinksMayBeFollowed allows: the file it leads to
// gets the content and the link stays. Only a regular file, or nothing, is replaced, and only one
// this process may write; a replaced file keeps its permission bits, a new one gets 0666 less the
// umask. The content goes into a temporary file created exclusively (never through a link) beside
// the file it replaces, is forced to disk, and is renamed over that file. SIGINT, SIGTERM and
// SIGHUP are held from before the temporary file exists until it is renamed or removed, so a signal
// that can be caught never leaves it behind.
//
// Returns true once the whole content is in place and on disk. Returns false, with the old file
// as it was and no temporary file left, when any step fails, except that a directory that
// cannot be synced after the rename (an I/O error, not a file system that cannot sync it at
// all) leaves the new file in place unsynced; errno then says why: as the failing call set
// it, or EISDIR for a directory's name, EINVAL for a device or named pipe, ELOOP for too many
// links. `beforeRename`, if given, runs with the
// signals held after the content is on disk and just before the rename.
bool ReplaceFile(const std::string& path, const std::string& content,
                 const std::function<void()>& beforeRename = {});

// Whether the symbolic links at `path`, if it is one, may be followed: not a link that another
// user planted in a shared folder (sticky and writable by all), unless that user owns the
// folder too, as the kernel itself decides where it resolves names. True for a path that is no
// link. ReplaceFile refuses such a link too, with EACCES; a reader should ask first.
bool LinksMayBeFollowed(const std::string& path);

// The name of the temporary file that ReplaceFile tries first in a process with id `pid`; a
// later try adds a random part.
std::string FirstTemporaryName(long pid);

}  // namespace Ludo

}  // namespace ternorbis
