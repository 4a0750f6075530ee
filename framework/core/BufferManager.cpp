/*
 * Keeps the named values in a table that is made on the first write and dropped with its last key,
 * so a null table means that nothing is stored.
 */
#include "framework/core/BufferManager.h"

#include "engine/core/StaticReset.h"

namespace KWB {

namespace {
std::unique_ptr<std::unordered_map<std::string, BufferManager::Entry>> s_table;
const bool s_reset = engine::StaticReset::Register([] { s_table.reset(); });
} // namespace

std::unordered_map<std::string, BufferManager::Entry>& BufferManager::table() {
    if (!s_table) s_table = std::make_unique<std::unordered_map<std::string, Entry>>();
    return *s_table;
}

void BufferManager::RemoveVar(const std::string& key) {
    if (!s_table) return;
    s_table->erase(key);
    if (s_table->empty()) s_table.reset();
}

bool BufferManager::HasTable() {
    return s_table != nullptr;
}

void BufferManager::Clear() {
    s_table.reset();
}

} // namespace KWB

namespace KWB {
// Looking up never creates the table. The pointer is valid only until the key is removed or the
// table dropped.
const BufferManager::Entry* BufferManager::Find(const std::string& key) {
    if (!s_table) return nullptr;
    auto it = s_table->find(key);
    return it == s_table->end() ? nullptr : &it->second;
}
} // namespace KWB
