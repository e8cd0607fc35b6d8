#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace zv {

// A colour ramp: keys at times 0 to 1 in rising order, blended linearly between them and held
// beyond the first and the last. An empty gradient is white.
class Gradient {
public:
    struct Key {
        float time;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {}

    Color Evaluate(float time) const {
        if (keys_.empty()) return Color::White();
        if (time <= keys_.front().time) return keys_.front().color;
        for (size_t i = 1; i < keys_.size(); ++i) {
            const Key& a = keys_[i - 1];
            const Key& b = keys_[i];
            if (time > b.time) continue;
            const float span = b.time - a.time;
            return span > 0.0f ? Color::Lerp(a.color, b.color, (time - a.time) / span) : b.color;
        }
        return keys_.back().color;
    }

    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace zv
