#pragma once
// Holds the mouse pointer for a stretch of long work: SetCursor(11) shows the hourglass, and the
// pointer as it was comes back on Restore or when the holder goes out of scope.

class CWaitCursor {
public:
    CWaitCursor() = default;
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Pointer numbers as the windows use them: 0 default, 1 arrow, 2 cross, 3 I-beam,
    // 5 and 15 size all, 6 size NE-SW, 7 size N-S, 8 size NW-SE, 9 size W-E, 10 up arrow,
    // 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question mark.
    void SetCursor(int pointer);
    void Restore();

    bool holding() const { return m_holding; }

private:
    bool m_holding = false;
};
