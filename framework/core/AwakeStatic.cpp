/*
 * Holds the start-up switch; while it is off, Done leaves the calling hook by exception, before
 * its remaining work.
 */
#include "framework/core/AwakeStatic.h"

#include "engine/core/StaticReset.h"

namespace KWB {

bool AwakeStatic::enabled = true;

namespace {
const bool s_reset = engine::StaticReset::Register([] { AwakeStatic::enabled = true; });
}

void AwakeStatic::Done(const std::type_info& target) {
    (void)target;
    if (!enabled) throw SkipAwakeStatic();
}

} // namespace KWB
