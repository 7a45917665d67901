/*
 * Places the leg button columns and keeps the leg number each slot shows. A numbering starts from
 * reset with consecutive numbers; additions leave the slots in place and move the numbers instead.
 * The numbers in use therefore run from 2 to the slot count plus 1, but need not follow slot
 * order.
 */
#include "LegModel.h"

namespace {
constexpr int kColumnBases[] = { 2040, 1870, 1720, 1580, 1420, 1290, 1140 };
}

int legColumnBase(LegColumn column, int slotCount)
{
    if (slotCount <= 1) {
        switch (column) {
        case LegColumn::Load:
            return 2075;
        case LegColumn::Delete:
            return 2040;
        case LegColumn::Add:
        case LegColumn::Resequence:
            return 1870;
        }
    }
    return kColumnBases[qBound(1, slotCount, kMaxSlots) - 1];
}

int legButtonTop(LegColumn column, int slotCount, int position)
{
    return legColumnBase(column, slotCount) + int(position * 1.2 * kLegButtonHeight + 0.5);
}

int templateLegButtonTop(int legCountIndex)
{
    constexpr int tops[] = { 2075, 1870, 1720, 1580, 1420, 1290, 1140, 990 };
    return tops[qBound(0, legCountIndex, 7)];
}

void LegNumbering::reset(int slotCount)
{
    // Zero marks an unused slot and the searches run past the slot count, so old entries have to
    // go first.
    m_number.fill(0);
    m_slots = qBound(1, slotCount, kMaxSlots);
    for (int s = 1; s <= m_slots; ++s)
        m_number[size_t(s)] = s + 1;
}

int LegNumbering::slotOfLeg(int n) const
{
    for (int s = 1; s <= 10; ++s)
        if (m_number[size_t(s)] == n)
            return s;
    return -1;
}

QString LegNumbering::legNumbers() const
{
    QString text;
    for (int n : m_number)
        if (n)
            text += QString::number(n);
    return text;
}

int LegNumbering::legSetCount() const
{
    const QString text = legNumbers().left(7);
    int count = 0;
    for (const QChar c : text)
        count += c.isDigit() ? 1 : 0;
    return count;
}

int LegNumbering::addLeg(int slot, bool before)
{
    if (m_slots >= kMaxSlots)
        return -1;
    const int n = number(slot);
    int raised = 0;
    for (int s = 10; s >= 1; --s) {
        int& entry = m_number[size_t(s)];
        if (entry && (before ? entry >= n : entry > n)) {
            ++entry;
            ++raised;
        }
    }
    const int added = m_slots + 1;
    // With numbers 2, 3, 4 and a leg added before slot 2, legs 3 and 4 become 4 and 5, raised is
    // 2, and the new slot 4 gets 4 + 1 - 2 = 3.
    m_number[size_t(added)] = added + 1 - raised;
    m_slots = added;
    return added;
}

QString LegNumbering::title(int slot) const
{
    // The highest number in use is the leg that returns.
    const int n = number(slot);
    bool later = false;
    for (int s = 1; s <= 10; ++s)
        later = later || m_number[size_t(s)] > n;
    return later ? QStringLiteral("Leg %1 --> Leg %2").arg(n).arg(n + 1) : QStringLiteral("Leg %1 --> Return").arg(n);
}
