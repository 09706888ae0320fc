#include "engine/input/Input.h"

namespace engine {
namespace {
int& Touches() {
    static int touches = 0;
    return touches;
}
}  // namespace

int Input::TouchCount() { return Touches(); }
void Input::SetTouchCount(int count) { Touches() = count < 0 ? 0 : count; }
void Input::Reset() { Touches() = 0; }

}  // namespace engine
