#pragma once
// The look the main window and its reload window share, so that the reload window can stand
// in for the main window during a reload: caption, size, font, the six top-level menus, the
// product name with "by" and its picture, and the background.

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <array>

struct MainLook {
    QMenuBar* menuBar = nullptr;
    QWidget* client = nullptr;
    std::array<QMenu*, 6> menus {};
    QLabel* Label1 = nullptr; // "quen"
    QLabel* Label2 = nullptr; // "lo"
    QLabel* Label3 = nullptr; // "by"
    QLabel* Image1 = nullptr; // the small picture
};

// Builds the look on the window; the top-level menus get the given control names, in the
// order Command, Text Plans, Groups, Available Plans, Tools, Docs.
MainLook buildMainLook(QWidget* window, const std::array<const char*, 6>& menuNames);
// The background picture: a soft gradient over the back colour.
void paintMainBackground(QWidget* window);
