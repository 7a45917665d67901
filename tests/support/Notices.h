#pragma once
// What the notices say: the text of the notice and of the one-line notice that are loaded.

#include <QString>

#include "frame/kit/Form.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"

// The text of the notice, "" when none is up (an error notice shows it in its other label).
inline QString noticeShown()
{
    FrmMsgBox* box = Forms::get<FrmMsgBox>();
    if (!box)
        return QString();
    return (box->errorLook() ? box->Label3 : box->Label4)->text();
}

// The text of the one-line notice, "" when none is loaded.
inline QString noticeText()
{
    FrmMsgBox2* notice = Forms::get<FrmMsgBox2>();
    return notice && notice->Label3 ? notice->Label3->text() : QString();
}
