#pragma once
// A list walked in a shuffled order: the first Get shuffles; the order is kept while the count moves by less
// than 2 since the last shuffle, or until ForceShuffle.
#include "framework/core/Utils.h"

#include <cstdlib>
#include <vector>

namespace KWB {

template <class T> class RandomList : public std::vector<T> {
public:
    RandomList() = default;
    explicit RandomList(std::size_t capacity) { this->reserve(capacity); }
    explicit RandomList(std::vector<T> source) : std::vector<T>(std::move(source)) {}

    T Get() {
        if (this->empty()) return T{};
        const int count = static_cast<int>(this->size());
        if (std::abs(m_lastShuffled - count) >= 2) {
            Utils::ShuffleThis(static_cast<std::vector<T>&>(*this));
            m_lastShuffled = count;
            m_index = 0;
        }
        m_index = (m_index + 1) % count;
        return (*this)[static_cast<std::size_t>(m_index)];
    }
    void ForceShuffle() { m_lastShuffled = -3; }
    int index() const { return m_index; }

private:
    int m_lastShuffled = -3;
    int m_index = 0;
};

} // namespace KWB
