#pragma once

#include <string>
#include <string_view>

namespace app {

// Development form: opens one screen or popup by name once the menu is up, so that a picture
// of it can be taken (tools/tour.sh). The names are those of `Names()`. A consent dialog that a
// first start shows is accepted on the way, as a player would, unless it is the one asked for.
class ShowOnStart {
public:
    static bool IsKnown(std::string_view name);
    static std::string Names();

    explicit ShowOnStart(std::string name) : name_(std::move(name)) {}
    // After each frame: asks for the screen or popup once the menu stands.
    void Tick();

private:
    std::string name_;
    bool done_ = false;
    int settle_ = 0;
    int consentFrames_ = 0;
};

}  // namespace app
