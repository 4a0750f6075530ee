/*
 * Composes the whole report in the constructor, so what() only hands out a stored string. Prefix
 * "Load", type "Error" and message "bad" give "Load Error - bad".
 */
#include "framework/core/CatchedException.h"

#include "engine/core/Log.h"

namespace KWB {

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : CatchedException(prefix, engine::Log::TypeName(e), e.what()) {}

CatchedException::CatchedException(std::string_view prefix, std::string_view typeName,
                                   std::string_view message)
    : m_innerType(typeName) {
    m_message.append(prefix).append(" ").append(typeName).append(" - ").append(message);
    m_stack = "\n^^^";
}

} // namespace KWB
