// Which folder the journal opens when started without one.

#include "StartFolder.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class StartFolderTest : public QObject {
    Q_OBJECT

private slots:
    void opensTheFolderShownLastWhileItIsThere_data();
    void opensTheFolderShownLastWhileItIsThere();
};

void StartFolderTest::opensTheFolderShownLastWhileItIsThere_data() {
    QTest::addColumn<QString>("shownLast"); // "" for never, "gone" for a removed folder
    QTest::addColumn<bool>("opened");
    QTest::newRow("the very first start: the teacher is asked") << "" << false;
    QTest::newRow("the folder shown last") << "folder" << true;
    QTest::newRow("a folder since removed, or a share not mounted: asked again") << "gone" << false;
    QTest::newRow("a file where the folder was: asked again") << "file" << false;
}

// On the very first start, and when the folder shown last is no longer a folder, nothing is
// remembered and the window asks; otherwise the folder shown last opens.
void StartFolderTest::opensTheFolderShownLastWhileItIsThere() {
    QFETCH(QString, shownLast);
    QFETCH(bool, opened);
    QTemporaryDir home;
    QSettings settings(home.filePath(QStringLiteral("journal.conf")), QSettings::IniFormat);
    const QString folder = home.filePath(QStringLiteral("school"));
    if (!shownLast.isEmpty()) {
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("school")));
        StartFolder::Remember(settings, folder);
        if (shownLast == QLatin1String("gone") || shownLast == QLatin1String("file"))
            QVERIFY(QDir(folder).removeRecursively());
        if (shownLast == QLatin1String("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(StartFolder::Remembered(settings), opened ? folder : QString());
}

QTEST_GUILESS_MAIN(StartFolderTest)
#include "tst_journal_start_folder.moc"
