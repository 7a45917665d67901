#pragma once
// The width of a list's widest line, for lists of thousands of lines whose sideways scroll
// reaches that line.

#include <QFont>
#include <QStringList>

// The laid-out width in pixels of the widest of the lines in the font. Laying out every line is
// slow; the sum of a line's character advances, unrounded, is quick and near its laid-out width
// (kerning makes the difference), so only the lines whose sums come near the widest sum are laid
// out: those within a twentieth of it, and at least 8 pixels.
int widestLineWidth(const QFont& font, const QStringList& lines);
