#pragma once
// Shows the information text of a group's filed plan and the text plan it came from.

#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"

#include <QPlainTextEdit>
#include <QString>

class QMenuBar;
class QAction;

class frmInfoView : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::frmInfoView;

    frmInfoView();

    void Form_Load() override;
    void mnuClose_Click();
    void mnuDocs_Click();

    // The text as the program composed it (CR LF line ends); shown with plain line ends.
    void setData(const QString& text);

    QMenuBar* menuBar = nullptr;
    QAction* mnuClose = nullptr;
    QAction* mnuDocs = nullptr;
    QPlainTextEdit* TxtData = nullptr;
};
