// Actions whose windows land with the compile run, filing and archive work; each definition
// leaves this file as its real one is written.
#include "TrafficActions.h"

void RunTTools(frmSG&, const QString&) {}
void FilePlan(frmSG&, const QString&) {}
void ShowFiledPlanInfo(frmSG&, const QString&) {}
void DeleteFiledPlan(frmSG&, const QString&) {}
void DeleteTextPlan(frmSG&, const QString&) {}
void ArchiveTextPlan(frmSG&, const QString&) {}
void UnarchiveTextPlan(frmSG&, const QString&) {}
void DeleteArchivedTextPlan(frmSG&, const QString&) {}
void DeleteBGL(frmSG&, const QString&) {}
void ArchiveBGL(frmSG&, const QString&) {}
void UnarchiveBGL(frmSG&, const QString&) {}
void DeleteArchivedBGL(frmSG&, const QString&) {}
void StartNewTextPlan(frmSG&) {}
void EditTextPlan(frmSG&, const QString&) {}
