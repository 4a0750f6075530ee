/*
 * Forwards a component's name, tag and transform to its game object and takes component memory
 * from the row allocator.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/detail/RowAllocator.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void* Component::operator new(std::size_t size) {
    return detail::RowAllocate(size);
}
// The virtual destructor makes `size` that of the complete type, matching the size given to
// operator new.
void Component::operator delete(void* p, std::size_t size) noexcept {
    detail::RowFree(p, size);
}

Transform* Component::transform() const {
    return m_gameObject ? m_gameObject->transform() : nullptr;
}
// Needs an attached component, unlike transform(), which answers null without one.
const std::string& Component::tag() const {
    return m_gameObject->tag();
}
bool Component::CompareTag(std::string_view t) const {
    return m_gameObject->CompareTag(t);
}
const std::string& Component::name() const {
    return m_gameObject->name();
}
void Component::name(std::string n) {
    m_gameObject->name(std::move(n));
}

} // namespace engine
