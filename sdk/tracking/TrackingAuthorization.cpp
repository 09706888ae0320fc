/*
 * Counts tracking requests and answers each after the scripted delay.
 */
#include "sdk/tracking/TrackingAuthorization.h"

namespace sdk {

void TrackingAuthorization::RequestAuthorization(std::function<void(Status)> onCompleted) {
    ++requests_;
    // Copied now, so later changes through Scripted() affect only later requests.
    const Status answer = settings_.answer;
    answers_.After(settings_.answerDelaySeconds, [answer, onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted(answer);
    });
}

}  // namespace sdk
