/*
 * Wraps an engine asynchronous operation so that the scene loader can wait for it, and passes
 * completion callbacks on to it. A callback is attached to a live operation, or called at once
 * when there is nothing to wait for.
 */
#include "framework/scenes/LoadableAsyncOperation.h"

#include "framework/core/ArgumentException.h"
#include "framework/scenes/SceneLoaderBase.h"

#include <atomic>

namespace KWB {

namespace {
std::atomic<unsigned long long> s_serial{0};
}

LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<engine::AsyncOperation> op)
    : operation(std::move(op)) {
    // A null operation yields a wrapper that is disposed from the start, so isDone is true and its
    // routine ends at its first step.
    if (operation)
        hashCode = std::to_string(++s_serial);
    else
        disposed = true;
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Callback onComplete) {
    if (!onComplete) throw ArgumentNullException("onComplete");
    if (disposed || !operation) {
        // The callback runs before this returns, and its argument is null when there is no
        // operation.
        onComplete(operation.get());
        return *this;
    }
    operation->completed.Add(std::move(onComplete));
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    // shared_from_this needs the wrapper to be owned by a shared_ptr already, otherwise it throws.
    SceneManagement::SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

std::shared_ptr<LoadableAsyncOperation>
LoadableExtensions::OnComplete(std::shared_ptr<engine::AsyncOperation> operation,
                               LoadableAsyncOperation::Callback callback) {
    if (!callback) throw ArgumentNullException("callback");
    if (operation && operation->isDone()) {
        callback(operation.get());
        return std::make_shared<LoadableAsyncOperation>(nullptr);
    }
    auto wrapper = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    wrapper->OnComplete(std::move(callback));
    return wrapper;
}

} // namespace KWB
