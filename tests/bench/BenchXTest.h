// The X server's pointer and wheel driven through XTest, as a mouse drives them; kept apart so
// that no Xlib macro meets the Qt and program headers.

#pragma once

namespace bench::xtest {

// A connection of its own to the display Qt uses; false when there is none.
bool open();
void close();
void movePointer(int x, int y);
// One wheel notch down: a press and release of button 5.
void wheelDown();

} // namespace bench::xtest
