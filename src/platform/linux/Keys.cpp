#include "platform/Keys.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "platform/linux/XDisplay.h"

namespace platform {

KeySym keysymOfVirtualKey(int vk)
{
    if (vk >= 0x41 && vk <= 0x5A)
        return XK_a + (vk - 0x41);
    if (vk >= 0x30 && vk <= 0x39)
        return XK_0 + (vk - 0x30);
    if (vk >= 112 && vk <= 127)
        return XK_F1 + (vk - 112);
    if (vk >= 96 && vk <= 105)
        return XK_KP_0 + (vk - 96);
    switch (vk) {
    case 8:
        return XK_BackSpace;
    case 9:
        return XK_Tab;
    case 12:
        return XK_Clear;
    case 13:
        return XK_Return;
    case 16:
        return XK_Shift_L;
    case 17:
        return XK_Control_L;
    case 18:
        return XK_Alt_L;
    case 19:
        return XK_Pause;
    case 20:
        return XK_Caps_Lock;
    case 27:
        return XK_Escape;
    case 32:
        return XK_space;
    case 33:
        return XK_Prior;
    case 34:
        return XK_Next;
    case 35:
        return XK_End;
    case 36:
        return XK_Home;
    case 37:
        return XK_Left;
    case 38:
        return XK_Up;
    case 39:
        return XK_Right;
    case 40:
        return XK_Down;
    case 42:
        return XK_Print; // VK_PRINT, what the key-string name PRTSC sends
    case 44:
        return XK_Print; // VK_SNAPSHOT
    case 45:
        return XK_Insert;
    case 46:
        return XK_Delete;
    case 47:
        return XK_Help;
    case 91:
        return XK_Super_L;
    case 92:
        return XK_Super_R;
    case 93:
        return XK_Menu;
    case 106:
        return XK_KP_Multiply;
    case 107:
        return XK_KP_Add;
    case 109:
        return XK_KP_Subtract;
    case 110:
        return XK_KP_Decimal;
    case 111:
        return XK_KP_Divide;
    case 144:
        return XK_Num_Lock;
    case 145:
        return XK_Scroll_Lock;
    case 160:
        return XK_Shift_L;
    case 161:
        return XK_Shift_R;
    case 162:
        return XK_Control_L;
    case 163:
        return XK_Control_R;
    case 164:
        return XK_Alt_L;
    case 165:
        return XK_Alt_R;
    case 186:
        return XK_semicolon;
    case 187:
        return XK_equal;
    case 188:
        return XK_comma;
    case 189:
        return XK_minus;
    case 190:
        return XK_period;
    case 191:
        return XK_slash;
    case 192:
        return XK_grave;
    case 219:
        return XK_bracketleft;
    case 220:
        return XK_backslash;
    case 221:
        return XK_bracketright;
    case 222:
        return XK_apostrophe;
    default:
        return NoSymbol;
    }
}

int virtualKeyOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 0x41;
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return u;
    switch (u) {
    case ' ':
        return 32;
    case '\b':
        return 8;
    case '\t':
        return 9;
    case '\r':
    case '\n':
        return 13;
    case 0x1B:
        return 27;
    case ')':
        return '0';
    case '!':
        return '1';
    case '@':
        return '2';
    case '#':
        return '3';
    case '$':
        return '4';
    case '%':
        return '5';
    case '^':
        return '6';
    case '&':
        return '7';
    case '*':
        return '8';
    case '(':
        return '9';
    case ';':
    case ':':
        return 186;
    case '=':
    case '+':
        return 187;
    case ',':
    case '<':
        return 188;
    case '-':
    case '_':
        return 189;
    case '.':
    case '>':
        return 190;
    case '/':
    case '?':
        return 191;
    case '`':
    case '~':
        return 192;
    case '[':
    case '{':
        return 219;
    case '\\':
    case '|':
        return 220;
    case ']':
    case '}':
        return 221;
    case '\'':
    case '"':
        return 222;
    default:
        return 0;
    }
}

namespace {

class XTestKeyEvents final : public KeyEvents {
public:
    bool available(QString* error) override
    {
        Display* d = x11::display(error);
        if (!d)
            return false;
        if (d == m_checked)
            return true;
        int event = 0, errorBase = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(d, &event, &errorBase, &major, &minor)) {
            if (error)
                *error = QStringLiteral("The X server has no XTest extension");
            return false;
        }
        m_checked = d;
        return true;
    }
    bool keyDown(int virtualKey) override { return send(virtualKey, true); }
    bool keyUp(int virtualKey) override { return send(virtualKey, false); }

private:
    bool send(int virtualKey, bool down)
    {
        if (!available(nullptr))
            return false;
        Display* d = x11::display();
        const KeySym sym = keysymOfVirtualKey(virtualKey);
        if (sym == NoSymbol)
            return false;
        // A key the server's keyboard map lacks cannot be pressed.
        const KeyCode code = XKeysymToKeycode(d, sym);
        if (code == 0)
            return false;
        const bool sent = XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime);
        XFlush(d);
        return sent;
    }

    Display* m_checked = nullptr; // the display known to have XTest
};

KeyEvents* g_keyEvents = nullptr;

} // namespace

KeyEvents& keyEvents()
{
    static XTestKeyEvents real;
    return g_keyEvents ? *g_keyEvents : real;
}

void setKeyEvents(KeyEvents* replacement)
{
    g_keyEvents = replacement;
}

} // namespace platform
