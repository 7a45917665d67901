#pragma once
// A position on the earth in degrees: latitude north positive, longitude east positive. A
// default Pos is "not set" (isValid() false), so a line that gives no position is told apart
// from one at 0, 0.

#include <QMetaType>

#include <cmath>
#include <limits>

class Pos {
public:
    static constexpr double kNotSet = std::numeric_limits<double>::max();

    constexpr Pos() = default;
    constexpr Pos(double latitude, double longitude)
        : m_lat(latitude)
        , m_lon(longitude)
    {
    }

    constexpr double latitude() const { return m_lat; }
    constexpr double longitude() const { return m_lon; }

    constexpr bool isValid() const { return m_lat != kNotSet && m_lon != kNotSet; }
    // Within -90..90 and -180..180.
    bool isValidRange() const { return isValid() && std::abs(m_lat) <= 90.0 && std::abs(m_lon) <= 180.0; }
    // Both degrees within `epsilon`; two unset positions are equal.
    bool almostEqual(const Pos& other, double epsilon = 1e-9) const
    {
        if (!isValid() || !other.isValid())
            return isValid() == other.isValid();
        return std::abs(m_lat - other.m_lat) <= epsilon && std::abs(m_lon - other.m_lon) <= epsilon;
    }
    bool operator==(const Pos& other) const { return almostEqual(other); }

private:
    double m_lat = kNotSet;
    double m_lon = kNotSet;
};

Q_DECLARE_METATYPE(Pos)
