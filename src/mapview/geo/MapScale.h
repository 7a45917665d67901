#pragma once
// The visualizer's map scale: 800 x 400 units, one unit a pixel of the equirectangular world
// map. x runs east from 0 at 180 W to 800 at 180 E, y south from 0 at 90 N to 400 at 90 S. Each
// use of the map has always written the factor 800 / 360 as its own decimal constant, and the
// marks users know stand where those constants put them, so each use keeps its own.

#include <QPointF>

#include "AirportLine.h"

namespace mapscale {

inline constexpr double kWidth = 800;
inline constexpr double kHeight = 400;

// The hub's mark: whole degrees only, so it stands up to a degree toward the equator and the
// prime meridian from the airport.
QPointF hubPoint(const AirportLineParts& parts);
// The location search's mark: degrees to the hundredth, truncated.
QPointF locationPoint(const AirportLineParts& parts);
// Paint All's dot: exact degrees.
QPointF paintPoint(const AirportLineParts& parts);
QPointF paintPoint(const AirportLineView& parts);

} // namespace mapscale
