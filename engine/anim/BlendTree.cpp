#include "engine/anim/BlendTree.h"

#include <algorithm>

namespace engine::anim {
namespace {

std::vector<float> Weights1D(const std::vector<BlendTreeChild>& children, float x) {
    std::vector<float> w(children.size(), 0.f);
    if (x <= children.front().threshold) {
        w.front() = 1.f;
        return w;
    }
    for (size_t i = 0; i + 1 < children.size(); ++i) {
        const float a = children[i].threshold;
        const float b = children[i + 1].threshold;
        if (x > b) continue;
        const float span = b - a;
        const float t = span > 0.f ? (x - a) / span : 1.f;
        w[i] = 1.f - t;
        w[i + 1] = t;
        return w;
    }
    w.back() = 1.f;
    return w;
}

// Gradient band interpolation: each motion's influence falls off linearly toward every other
// motion's position; the smallest of those falls-off is its weight before normalising.
std::vector<float> Weights2D(const std::vector<BlendTreeChild>& children, const glm::vec2& p) {
    const size_t n = children.size();
    std::vector<float> w(n, 0.f);
    float total = 0.f;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 pi = children[i].position;
        float h = 1.f;
        for (size_t j = 0; j < n && h > 0.f; ++j) {
            if (j == i) continue;
            const glm::vec2 edge = children[j].position - pi;
            const float length2 = glm::dot(edge, edge);
            if (length2 <= 0.f) continue;  // two motions at one spot: the first of them counts
            h = std::min(h, std::clamp(1.f - glm::dot(p - pi, edge) / length2, 0.f, 1.f));
        }
        // Of motions sharing a position only the first takes part.
        for (size_t j = 0; j < i; ++j) {
            if (children[j].position == pi) h = 0.f;
        }
        w[i] = h;
        total += h;
    }
    if (total <= 0.f) {
        w[0] = 1.f;
        return w;
    }
    for (auto& weight : w) weight /= total;
    return w;
}

}  // namespace

std::vector<float> BlendTree::Weights(float x, float y) const {
    if (children.empty()) return {};
    if (children.size() == 1) return {1.f};
    return IsTwoDimensional() ? Weights2D(children, {x, y}) : Weights1D(children, x);
}

}  // namespace engine::anim
