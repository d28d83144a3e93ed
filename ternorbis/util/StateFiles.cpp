/*
 * Works out and creates the per-user directory where a program keeps its state between runs, using
 * the XDG state variable and falling back to the home directory.
 */
#include <ternorbis/util/StateFiles.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace ternorbis {

namespace Ludo {

std::string StateDirectory(const std::string& program) {
    // A relative path is to be ignored, as if the variable were not set.
    const char* const state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return std::string(state) + "/" + program;
    }
    const char* const home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        return std::string();
    }
    return std::string(home) + "/.local/state/" + program;
}

bool MakePrivateDirectories(const std::string& path) {
    // Creates each prefix that ends before a slash, then the whole path: "/a/b" makes "/a", then
    // "/a/b". Starting the search at 1 skips the root's own slash.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    // EEXIST is also what a plain file in the way gives, so this final check rejects that case.
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace Ludo

}  // namespace ternorbis
