#pragma once
// Caption colours of command buttons. A registered button keeps its colour as a property; its
// parent window is taken over once (marked by a property on the parent), and while it is, the
// parent's registered buttons draw their captions in their colours. Releasing any one button
// gives the whole parent back, so its other registered buttons show the plain colour until a
// button of that parent is registered anew. Colours are colour numbers (&HBBGGRR).

#include <QString>

#include <optional>

class QAbstractButton;
class QObject;

// Gives the button the caption colour. A registered button takes the new colour and is
// repainted; a new one shows it at its next drawing. False only when it has no parent.
bool SetButtonForeColor(QAbstractButton* button, quint32 vbColour);

// Takes the button's colour back and gives its parent back; false when the button is not
// registered or its parent had not been taken over.
bool RemoveButtonColor(QAbstractButton* button);

// The key of a button in the collection: "K" and the button's own number.
QString ButtonKey(const QAbstractButton* button);
bool IsButtonRegistered(const QString& key);

// For tests and callers that ask: whether the parent is taken over, and the colour the button's caption is
// drawn in now (none while it is drawn plain).
bool IsParentSubclassed(const QObject* parent);
std::optional<quint32> ShownCaptionColour(const QAbstractButton* button);
