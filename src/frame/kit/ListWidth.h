#pragma once
// The width of a list's widest line, for lists of thousands of lines whose sideways scroll
// reaches that line.

#include <QFontMetrics>
#include <QStringList>

// The laid-out width in pixels of the widest of the lines in the font. Laying out every line is
// slow; the sum of a line's character advances is quick and near its laid-out width (kerning
// makes the difference), so only the lines whose sums come near the widest sum are laid out:
// those within a twentieth of it (at least 8 pixels), the widest sums first, 32 at most.
int widestLineWidth(const QFontMetrics& metrics, const QStringList& lines);
