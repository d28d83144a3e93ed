#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace ternorbis {

// Makes the link `link` to `target` as the user `uid`, in a child process, as another user of
// the machine would plant it. Returns whether it was made; only root can make it.
inline bool PlantLinkAs(uid_t uid, const std::filesystem::path& target,
                        const std::filesystem::path& link) {
    const pid_t child = fork();
    if (child == 0) {
        const bool planted =
            setgid(uid) == 0 && setuid(uid) == 0 && symlink(target.c_str(), link.c_str()) == 0;
        _exit(planted ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace ternorbis
