#pragma once
// The actions of the main window's menus on plans, traffic files and filed plans. Each takes
// the whole command text of the chosen item and cuts the names it needs out of it.

#include <QString>

class frmSG;

// TTools compile run
void RunTTools(frmSG& sg, const QString& commandText);
// Filing traffic for a group, filed-plan info and deletion
void FilePlan(frmSG& sg, const QString& commandText);
void ShowFiledPlanInfo(frmSG& sg, const QString& commandText);
void DeleteFiledPlan(frmSG& sg, const QString& commandText);
// Archives and deletions
void DeleteTextPlan(frmSG& sg, const QString& commandText);
void ArchiveTextPlan(frmSG& sg, const QString& commandText);
void UnarchiveTextPlan(frmSG& sg, const QString& commandText);
void DeleteArchivedTextPlan(frmSG& sg, const QString& commandText);
void DeleteBGL(frmSG& sg, const QString& commandText);
void ArchiveBGL(frmSG& sg, const QString& commandText);
void UnarchiveBGL(frmSG& sg, const QString& commandText);
void DeleteArchivedBGL(frmSG& sg, const QString& commandText);
// Text plans in an outside editor (or the internal one)
void StartNewTextPlan(frmSG& sg);
void EditTextPlan(frmSG& sg, const QString& commandText);
