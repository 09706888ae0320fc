/*
 * Keeps the application's facts in one process-wide Settings object, which every getter and setter
 * reaches through Current(). The data directory is worked out on first request and then
 * remembered; the folder getters build on it and create what they return. URLs are checked here
 * before the platform's opener sees them.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

struct Settings {
    // Empty means not chosen yet; DataDirectory fills it in.
    std::string dataDirectory;
    std::string identifier = Application::kDefaultIdentifier;
    std::string version = Application::kDefaultVersion;
    std::string productName = Application::kDefaultProductName;
    RuntimePlatform platform = RuntimePlatform::Desktop;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalArea;
    bool developmentBuild = false;
    std::string lastFailedFolder;
};

Settings& Current() {
    // Built on the first call, so it is ready even when another static object's constructor asks
    // for it.
    static Settings settings;
    return settings;
}

std::string DefaultDataDirectory() {
    namespace fs = std::filesystem;
    // A relative or empty XDG_DATA_HOME is passed over and the home folder is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return (fs::path(xdg) / "zesto-run").string();
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // With HOME unset or empty, the user database is asked for the home folder.
        if (const passwd* entry = getpwuid(getuid())) home = entry->pw_dir;
    }
    if (home && *home) return (fs::path(home) / ".local" / "share" / "zesto-run").string();
    Log::Warning("No home folder is known; data goes to ./zesto-run-data");
    return (fs::current_path() / "zesto-run-data").string();
}

std::string Ensure(std::string folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Remembers the last folder that failed, so asking for the same one again and again logs a
    // single error. The path is returned even then, so a caller cannot take it as proof that the
    // folder exists.
    if (ec && Current().lastFailedFolder != folder) {
        Log::Error("Could not create folder {}: {}", folder, ec.message());
        Current().lastFailedFolder = folder;
    }
    return folder;
}

}  // namespace

void Application::SetDataDirectory(std::string path) { Current().dataDirectory = std::move(path); }

std::string Application::DataDirectory() {
    // Once filled in, later changes to the environment have no effect until Reset or an empty path
    // clears it.
    if (Current().dataDirectory.empty()) Current().dataDirectory = DefaultDataDirectory();
    return Current().dataDirectory;
}

std::string Application::PersistentDataPath() { return Ensure(DataDirectory()); }

std::string Application::TemporaryCachePath() {
    return Ensure((std::filesystem::path(DataDirectory()) / "cache").string());
}

std::string Application::Identifier() { return Current().identifier; }
void Application::SetIdentifier(std::string identifier) { Current().identifier = std::move(identifier); }
std::string Application::Version() { return Current().version; }
void Application::SetVersion(std::string version) { Current().version = std::move(version); }
std::string Application::ProductName() { return Current().productName; }
void Application::SetProductName(std::string name) { Current().productName = std::move(name); }

RuntimePlatform Application::Platform() { return Current().platform; }
void Application::SetPlatform(RuntimePlatform platform) { Current().platform = platform; }

bool Application::IsDevelopmentBuild() { return Current().developmentBuild; }
void Application::SetDevelopmentBuild(bool development) { Current().developmentBuild = development; }

NetworkReachability Application::InternetReachability() { return Current().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { Current().reachability = reachability; }

bool Application::OpenURL(const std::string& url) {
    if (!IUrlOpener::IsAllowed(url)) {
        Log::Error("Refused to open URL '{}': only http, https and mailto URLs are opened", url);
        return false;
    }
    return engine::Platform::UrlOpener().Open(url);
}

// Replaces the whole object, so the remembered data directory and the last failed folder go too,
// and the next failure is logged afresh.
void Application::Reset() { Current() = Settings{}; }

}  // namespace engine
