#include "engine/platform/SystemUrlOpener.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace engine {

SystemUrlOpener::~SystemUrlOpener() { ReapFinished(); }

void SystemUrlOpener::ReapFinished() {
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool SystemUrlOpener::Open(const std::string& url) {
    ReapFinished();
    if (!IsAllowed(url)) {
        Log::Error("Refused to open URL '{}': only http, https and mailto URLs are opened", url);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Error("Could not open URL '{}': xdg-open did not start ({})", url, std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

}  // namespace engine
