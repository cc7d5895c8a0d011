#pragma once

#include <QString>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <vector>

// The shared tables are addressed with inclusive bounds from 0, as the
// dialogs, renderers and records address them (series 0-20, steps 1-6, ...).
// A read or write outside the bounds throws TableIndexError naming the table
// and the index, so a slip shows up as a message, never as a stray write.

class TableIndexError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

template <typename T, std::size_t Rank> class Table {
    static_assert(Rank >= 1 && Rank <= 3, "tables have one to three indices");

public:
    // uppers: the inclusive upper bound of each index.
    template <std::integral... U>
    requires(sizeof...(U) == Rank) explicit Table(const char* name, U... uppers)
        : m_name(name)
    {
        resize(uppers...);
    }

    // Re-creates the table with new bounds, every element the zero value.
    template <std::integral... U>
    requires(sizeof...(U) == Rank) void resize(U... uppers)
    {
        m_upper = { static_cast<long long>(uppers)... };
        std::size_t n = 1;
        for (long long u : m_upper) {
            if (u < 0)
                throw TableIndexError(std::string(m_name) + ": negative bound");
            n *= static_cast<std::size_t>(u + 1);
        }
        m_data.assign(n, T {});
    }

    template <std::integral... I>
    requires(sizeof...(I) == Rank) T& operator()(I... idx)
    {
        return m_data[offset({ static_cast<long long>(idx)... })];
    }

    template <std::integral... I>
    requires(sizeof...(I) == Rank) const T& operator()(I... idx) const
    {
        return m_data[offset({ static_cast<long long>(idx)... })];
    }

    long long upper(std::size_t dim = 0) const { return m_upper.at(dim); }

    // Every element whose last index is from copied to the same place with
    // last index to (a series' column of a per-series table).
    void copylast(long long from, long long to)
    {
        const long long last = m_upper[Rank - 1];
        if (from < 0 || from > last || to < 0 || to > last)
            throw TableIndexError(
                std::string(m_name) + ": column outside 0.." + std::to_string(last));
        const std::size_t width = static_cast<std::size_t>(last + 1);
        for (std::size_t lead = 0; lead < m_data.size(); lead += width)
            m_data[lead + static_cast<std::size_t>(to)]
                = m_data[lead + static_cast<std::size_t>(from)];
    }
    const char* name() const { return m_name; }
    void fill(const T& v) { std::fill(m_data.begin(), m_data.end(), v); }

    // The same bounds and the same elements; numbers the same to the bit (a NaN
    // equals a NaN of the same bits, -0 differs from 0), so a copy compares
    // equal to what it was copied from and any write of another value shows.
    bool operator==(const Table& o) const
    {
        if (m_upper != o.m_upper)
            return false;
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
            return m_data.empty()
                || std::memcmp(m_data.data(), o.m_data.data(), m_data.size() * sizeof(T)) == 0;
        else
            return m_data == o.m_data;
    }

private:
    std::size_t offset(const std::array<long long, Rank>& idx) const
    {
        std::size_t off = 0;
        for (std::size_t d = 0; d < Rank; ++d) {
            if (idx[d] < 0 || idx[d] > m_upper[d])
                throw TableIndexError(describe(idx));
            off = off * static_cast<std::size_t>(m_upper[d] + 1) + static_cast<std::size_t>(idx[d]);
        }
        return off;
    }

    std::string describe(const std::array<long long, Rank>& idx) const
    {
        std::string s = std::string(m_name) + "(";
        for (std::size_t d = 0; d < Rank; ++d) {
            if (d)
                s += ", ";
            s += std::to_string(idx[d]);
        }
        s += "): index outside ";
        for (std::size_t d = 0; d < Rank; ++d) {
            if (d)
                s += " by ";
            s += "0.." + std::to_string(m_upper[d]);
        }
        return s;
    }

    const char* m_name;
    std::array<long long, Rank> m_upper {};
    std::vector<T> m_data;
};

template <typename T> using Table1 = Table<T, 1>;
template <typename T> using Table2 = Table<T, 2>;
template <typename T> using Table3 = Table<T, 3>;
