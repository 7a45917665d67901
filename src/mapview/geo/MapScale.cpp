/*
 * Turns an airport's unsigned degrees and hemisphere flags into a point on the map. hubPoint
 * measures from the map's centre (400, 200), while the other marks share placePoint, which
 * measures from the top left corner and differs only in precision.
 */
#include "MapScale.h"

namespace mapscale {

namespace {

constexpr double kHubNorthWest = 2.2222222;
constexpr double kHubSouthEast = 2.22222222;
constexpr double kPlace = 2.22222;

template <class Parts> QPointF placePoint(const Parts& parts, Precision precision)
{
    const double lat = latitudeValue(parts, precision);
    const double lon = longitudeValue(parts, precision);
    // 47.44 north gives (90 - 47.44) x 2.22222 = 94.58; south adds the latitude instead.
    const double y = parts.north ? (90 - lat) * kPlace : (90 + lat) * kPlace;
    const double x = parts.west ? (180 - lon) * kPlace : (180 + lon) * kPlace;
    return { x, y };
}

} // namespace

QPointF hubPoint(const AirportLineParts& parts)
{
    const double d = latitudeValue(parts, Precision::WholeDegrees);
    const double e = longitudeValue(parts, Precision::WholeDegrees);
    // 47 north gives 200 - 104.44 = 95.56.
    const double y = parts.north ? 200 - kHubNorthWest * d : 200 + kHubSouthEast * d;
    const double x = parts.west ? 400 - kHubNorthWest * e : 400 + kHubSouthEast * e;
    return { x, y };
}

QPointF locationPoint(const AirportLineParts& parts)
{
    return placePoint(parts, Precision::Hundredths);
}

QPointF paintPoint(const AirportLineParts& parts)
{
    return placePoint(parts, Precision::Exact);
}

QPointF paintPoint(const AirportLineView& parts)
{
    return placePoint(parts, Precision::Exact);
}

} // namespace mapscale
