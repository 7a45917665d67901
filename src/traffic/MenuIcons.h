#pragma once
// The pictures of the menus' image lists, loaded once per run and shared (QIcon is shared
// implicitly, so copies cost nothing).

#include "cPopMenu.h"

// The main window's 50 pictures, index 0 to 49; indexes without a picture of their own show a
// blank one.
const cImageList& mainMenuIcons();
// The reload window's list of one picture.
const cImageList& refreshMenuIcons();

constexpr int kMenuIconCount = 50;
