#pragma once
// Small animated GIFs built in the tests: every frame a block of one colour, with its own
// graphic control extension (delay, offset).

#include <QByteArray>
#include <QList>

struct FixtureFrame {
    int width = 4;
    int height = 3;
    int left = 0;
    int top = 0;
    int delayCs = 10; // hundredths of a second
    int colour = 1; // index into the four-colour table
};

inline void appendWord(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Image data without compression: a clear code before every pixel keeps the codes 3 bits wide.
inline QByteArray fixtureImageData(int pixels, int colour)
{
    QByteArray codes;
    quint32 buffer = 0;
    int bits = 0;
    const auto put = [&](int code) {
        buffer |= quint32(code) << bits;
        bits += 3;
        while (bits >= 8) {
            codes.append(char(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    };
    for (int i = 0; i < pixels; ++i) {
        put(4);
        put(colour);
    }
    put(5);
    if (bits > 0)
        codes.append(char(buffer & 0xFF));
    QByteArray out(1, char(2)); // minimum code size
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray chunk = codes.mid(at, 255);
        out.append(char(chunk.size()));
        out.append(chunk);
    }
    out.append('\0');
    return out;
}

// A GIF89a of the given frames on a screen of width x height. The last colour of the table is
// black, so the table ends in a zero byte, unless `lastColourWhite`.
inline QByteArray makeGif(
    const QList<FixtureFrame>& frames, int width = 20, int height = 12, bool lastColourWhite = false)
{
    QByteArray out("GIF89a");
    appendWord(out, width);
    appendWord(out, height);
    out.append(char(0x80 | 0x10 | 0x01)); // global table of four colours
    out.append('\0');
    out.append('\0');
    const unsigned char palette[] = { 255, 255, 255, 200, 30, 30, 30, 30, 200, 0, 0, 0 };
    out.append(reinterpret_cast<const char*>(palette), sizeof palette);
    if (lastColourWhite)
        out.replace(out.size() - 3, 3, QByteArray(3, char(0xFF)));
    for (const FixtureFrame& f : frames) {
        out.append(QByteArray("\x21\xF9\x04\x00", 4));
        appendWord(out, f.delayCs);
        out.append(QByteArray("\x00\x00", 2));
        out.append('\x2C');
        appendWord(out, f.left);
        appendWord(out, f.top);
        appendWord(out, f.width);
        appendWord(out, f.height);
        out.append('\0');
        out.append(fixtureImageData(f.width * f.height, f.colour));
    }
    out.append('\x3B');
    return out;
}

// Whether the bytes are one whole GIF: header, blocks with their sub-blocks, and the trailer
// as the last byte. Qt's reader is lenient about a missing end; other readers are not.
inline bool isCompleteGif(const QByteArray& gif)
{
    const auto at = [&](qsizetype i) { return i < gif.size() ? int(static_cast<unsigned char>(gif.at(i))) : -1; };
    if (!gif.startsWith("GIF89a") && !gif.startsWith("GIF87a"))
        return false;
    qsizetype i = 13;
    if (at(10) & 0x80)
        i += 3 * (2 << (at(10) & 7));
    const auto skipSubBlocks = [&]() {
        for (int n = at(i); n > 0; n = at(i))
            i += n + 1;
        if (at(i) != 0)
            return false;
        ++i;
        return true;
    };
    while (i < gif.size()) {
        switch (at(i)) {
        case 0x3B:
            return i == gif.size() - 1;
        case 0x21:
            i += 2;
            if (!skipSubBlocks())
                return false;
            break;
        case 0x2C: {
            const int packed = at(i + 9);
            i += 10;
            if (packed & 0x80)
                i += 3 * (2 << (packed & 7));
            ++i; // minimum code size
            if (!skipSubBlocks())
                return false;
            break;
        }
        default:
            return false;
        }
    }
    return false;
}
