#pragma once
// A rectangle of the earth in degrees: north and south latitude, west and east longitude, the
// edges included. A rectangle whose west edge lies east of its east edge crosses the 180th
// meridian. A default Rect is "not set". Edges are kept as given, so a search rectangle that
// reaches past 180 degrees (a drag beyond the edge of the map) still holds everything up to it.

#include <QMetaType>

#include <algorithm>

#include "Pos.h"

class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(double north, double west, double south, double east)
        : m_north(north)
        , m_west(west)
        , m_south(south)
        , m_east(east)
    {
    }
    // The rectangle between two corners in any order, not crossing the 180th meridian.
    static Rect fromCorners(const Pos& a, const Pos& b)
    {
        if (!a.isValid() || !b.isValid())
            return {};
        return Rect(std::max(a.latitude(), b.latitude()), std::min(a.longitude(), b.longitude()),
            std::min(a.latitude(), b.latitude()), std::max(a.longitude(), b.longitude()));
    }

    constexpr double north() const { return m_north; }
    constexpr double south() const { return m_south; }
    constexpr double west() const { return m_west; }
    constexpr double east() const { return m_east; }

    constexpr bool isValid() const
    {
        return m_north != Pos::kNotSet && m_south != Pos::kNotSet && m_west != Pos::kNotSet && m_east != Pos::kNotSet;
    }
    constexpr bool crossesAntiMeridian() const { return m_west > m_east; }

    bool contains(const Pos& pos) const
    {
        if (!isValid() || !pos.isValid())
            return false;
        if (pos.latitude() < m_south || pos.latitude() > m_north)
            return false;
        if (crossesAntiMeridian())
            return pos.longitude() >= m_west || pos.longitude() <= m_east;
        return pos.longitude() >= m_west && pos.longitude() <= m_east;
    }

    bool operator==(const Rect&) const = default;

private:
    double m_north = Pos::kNotSet;
    double m_west = Pos::kNotSet;
    double m_south = Pos::kNotSet;
    double m_east = Pos::kNotSet;
};

Q_DECLARE_METATYPE(Rect)
