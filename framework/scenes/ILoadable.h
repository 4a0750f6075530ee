#pragma once
// A resource that must be ready before the next scene shows: it names itself, reports done and progress, and
// yields its loading routine (absent when it has none).
#include "engine/core/IEnumerator.h"

#include <memory>
#include <optional>
#include <string>

namespace KWB {

class ILoadable {
public:
    virtual ~ILoadable() = default;
    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    /// 0 to 1.
    virtual float progress() const = 0;
    /// Bytes received over the total, or empty/absent while the total is unknown.
    virtual std::optional<std::string> GetProgressBytesString() = 0;
    /// The loading routine, or null.
    virtual std::shared_ptr<engine::IEnumerator> GetEnumerator() = 0;
    virtual void Dispose() = 0;
};

} // namespace KWB
