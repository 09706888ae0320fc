#pragma once

#include "engine/motion/reactive/Disposable.h"

#include <vector>

namespace engine::rx {

// A group of disposables ended together; also ends them when it is destroyed, so a component
// keeps one as a member. After Dispose, whatever is added is disposed at once; Clear ends
// the current ones and stays usable.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable disposable) {
        if (disposed_) {
            disposable.Dispose();
            return;
        }
        items_.push_back(std::move(disposable));
    }
    CompositeDisposable& operator+=(Disposable disposable) {
        Add(std::move(disposable));
        return *this;
    }

    void Dispose() {
        disposed_ = true;
        DisposeAll();
    }
    void Clear() { DisposeAll(); }
    size_t Count() const { return items_.size(); }
    bool IsDisposed() const { return disposed_; }

private:
    void DisposeAll() {
        // A disposal may add to or clear this group; work on a taken copy.
        auto items = std::move(items_);
        items_.clear();
        for (auto& item : items) item.Dispose();
    }

    std::vector<Disposable> items_;
    bool disposed_ = false;
};

}  // namespace engine::rx
