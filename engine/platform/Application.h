#pragma once

#include <string>

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone };

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// Facts and folders of the running application. The settings start at the game's defaults;
// the app sets the data directory from --data-dir, tests set whatever they need.
class Application {
public:
    static constexpr const char* kDefaultIdentifier = "com.vantreo.zestorun";
    static constexpr const char* kDefaultProductName = "Zesto Run!";
    static constexpr const char* kDefaultVersion = "1.0.0";

    // Root of the folders below. Default: $XDG_DATA_HOME/zesto-run, else ~/.local/share/zesto-run.
    // An empty path puts back the default.
    static void SetDataDirectory(std::string path);
    static std::string DataDirectory();
    // The data directory, created if missing.
    static std::string PersistentDataPath();
    // "<data directory>/cache", created if missing.
    static std::string TemporaryCachePath();

    static std::string Identifier();
    static void SetIdentifier(std::string identifier);
    static std::string Version();
    static void SetVersion(std::string version);
    static std::string ProductName();
    static void SetProductName(std::string name);

    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsMobilePlatform() { return Platform() != RuntimePlatform::Desktop; }

    // A build with the developer tools in it (default false, a release build).
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    // Default ReachableViaLocalArea. When NotReachable, HTTP requests fail without network I/O.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Opens http, https and mailto URLs through Platform::UrlOpener(); anything else is
    // refused with an error. Answers whether the URL was handed on.
    static bool OpenURL(const std::string& url);

    static void Reset();
};

}  // namespace engine
