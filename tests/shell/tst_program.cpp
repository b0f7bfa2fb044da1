// The program as start-up builds it: the title screen alone before the first frame, the other
// three screens right after it, and a key on the title screen served at once all the same.

#include "EditionTexts.h"
#include "TermikoProgram.h"
#include "kto_u.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void theHiddenScreensAreMadeAfterTheFirstFrame();
    void aKeyBeforeThemOpensTheRegistrationAtOnce();
};

void ProgramTest::theHiddenScreensAreMadeAfterTheFirstFrame() {
    QTemporaryDir folder;
    TermikoProgram program(RussianTexts(), folder.path());
    QVERIFY(!program.FollowingScreensMade());
    program.Start();
    QVERIFY(QTest::qWaitForWindowExposed(&program.Title()));
    QTRY_VERIFY(program.FollowingScreensMade());
    QVERIFY(!QApplication::topLevelWidgets().isEmpty());
    for (QWidget* window : QApplication::topLevelWidgets())
        QCOMPARE(window->isVisible(), window == &program.Title());
}

void ProgramTest::aKeyBeforeThemOpensTheRegistrationAtOnce() {
    QTemporaryDir folder;
    TermikoProgram program(RussianTexts(), folder.path());
    QTest::keyClick(&program.Title(), Qt::Key_Space);
    QVERIFY(program.FollowingScreensMade());
    Tkto* registration = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* kto = qobject_cast<Tkto*>(window))
            registration = kto;
    QVERIFY(registration);
    QVERIFY(registration->isVisible());
}

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
