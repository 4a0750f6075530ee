#pragma once
// A loadable over an engine asynchronous operation; it is its own routine (waits while the operation runs).
// Identifiers are unique serial numbers, so removing one by identifier never hits another.
#include "engine/core/AsyncOperation.h"
#include "engine/core/Delegate.h"
#include "framework/scenes/ILoadable.h"

#include <memory>

namespace KWB {

class LoadableAsyncOperation : public ILoadable,
                               public engine::IEnumerator,
                               public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Callback = engine::Delegate<void(engine::AsyncOperation*)>;

    explicit LoadableAsyncOperation(std::shared_ptr<engine::AsyncOperation> operation);

    std::shared_ptr<engine::AsyncOperation> operation;
    bool disposed = false;
    bool started = false;
    std::string hashCode;

    std::string identifier() const override { return hashCode; }
    bool isDone() const override { return disposed || (operation && operation->isDone()); }
    float progress() const override { return operation ? operation->progress() : 0.f; }
    std::optional<std::string> GetProgressBytesString() override { return std::nullopt; }
    std::shared_ptr<engine::IEnumerator> GetEnumerator() override { return shared_from_this(); }
    void Dispose() override { disposed = true; }

    /// @warning Throws ArgumentNullException ("onComplete") for an empty callback.
    LoadableAsyncOperation& OnComplete(Callback onComplete);
    LoadableAsyncOperation& LoadForNextScene();

    bool MoveNext() override { return !disposed && operation && !operation->isDone(); }
    void Reset() override { disposed = false; }
};

/// @warning Throws ArgumentNullException ("callback") for an empty callback.
class LoadableExtensions {
public:
    static std::shared_ptr<LoadableAsyncOperation>
    OnComplete(std::shared_ptr<engine::AsyncOperation> operation, LoadableAsyncOperation::Callback callback);
};

} // namespace KWB
