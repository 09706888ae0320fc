#pragma once

namespace Orvik::Core::Utils {

// The pending answer of an internet check; a routine waits for it with
//   auto done = [check] { return check->IsDone(); };
//   co_await engine::Until{done};
class ConnectionCheck {
public:
    bool IsDone() const { return done_; }
    // True when the request ended with success; false until done.
    bool Result() const { return result_; }

    void SetResult(bool result) {
        result_ = result;
        done_ = true;
    }

private:
    bool done_ = false;
    bool result_ = false;
};

}  // namespace Orvik::Core::Utils
