#pragma once
// The numbering of the creator's leg slots: slot s (1 to 7) shows the leg number on its leg
// button; leg 1 is the head fields. Add Leg renumbers in place, the rebuilds (Delete Leg and
// the re-sequencing before Make) put slot s back to leg s + 1.

#include <QString>

#include <array>

inline constexpr int kMaxSlots = 7;
inline constexpr int kLegButtonHeight = 255;
inline constexpr int kLegButtonLeft = 4515;

enum class LegColumn { Load, Add, Delete, Resequence };

// The top of the first leg button of a column of `slotCount` buttons.
int legColumnBase(LegColumn column, int slotCount);
// The top of the button at `position` (0 for the first) of the column.
int legButtonTop(LegColumn column, int slotCount, int position);
// The template leg button's top for an entry of the legacy leg-count list (0 to 7).
int templateLegButtonTop(int legCountIndex);

class LegNumbering {
public:
    // One slot holding leg 2.
    void reset(int slotCount = 1);

    int slotCount() const { return m_slots; }
    int number(int slot) const { return slot >= 0 && slot <= 10 ? m_number[size_t(slot)] : 0; }
    // The lowest slot showing leg n, or -1.
    int slotOfLeg(int n) const;
    // The entries 0 to 10 joined, empty ones adding nothing.
    QString legNumbers() const;
    // Digits among the first seven characters of legNumbers().
    int legSetCount() const;

    // Adds a slot before or after the leg of `slot`; the slots keep their places and the numbers
    // move. Returns the new slot.
    int addLeg(int slot, bool before);

    // "Leg N --> Leg N+1" or "Leg N --> Return" for the slot's leg.
    QString title(int slot) const;

private:
    std::array<int, 11> m_number {};
    int m_slots = 0;
};
