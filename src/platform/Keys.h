#pragma once
// System-wide key events by Windows virtual-key code (XTest on X11).

#include <QString>

namespace platform {

class KeyEvents {
public:
    virtual ~KeyEvents() = default;
    // Whether key events can be sent; *error says why not (no display, no XTest).
    virtual bool available(QString* error = nullptr) = 0;
    virtual bool keyDown(int virtualKey) = 0;
    virtual bool keyUp(int virtualKey) = 0;
};

KeyEvents& keyEvents();
void setKeyEvents(KeyEvents* replacement); // nullptr puts the real one back

// Virtual-key code of a character on a US keyboard, as VkKeyScan gives its low byte
// ("a" and "A" give 65, "1" 49, ";" 186); 0 when the character has no key.
int virtualKeyOf(QChar c);

// The X keysym that stands for a virtual-key code on a US keyboard (letters give the lower-case
// keysym; Shift is a key of its own); 0 (NoSymbol) for codes without one.
unsigned long keysymOfVirtualKey(int virtualKey);

} // namespace platform
