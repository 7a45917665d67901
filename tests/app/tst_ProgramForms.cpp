// The program registers every window it has under its name, so opening one by name from
// another library never finds nothing.
#include <QtTest>

#include "app/ProgramForms.h"
#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"

class TestProgramForms : public QObject {
    Q_OBJECT
private slots:
    void everyWindowIsRegistered()
    {
        registerProgramForms();
        QStringList missing;
        for (const char* name : WindowNames::all)
            if (!Forms::isRegistered(QString::fromLatin1(name)))
                missing << QString::fromLatin1(name);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    }
};

QTEST_MAIN(TestProgramForms)
#include "tst_ProgramForms.moc"
