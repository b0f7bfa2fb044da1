// The names the teacher reads for the kinds of task and for the protocol's bad blocks, in
// Russian and Belarusian: each one translated, in that language, and no two kinds alike.

#include "JournalLanguage.h"
#include "ProtocolBlock.h"
#include "TaskAnalysisModel.h"
#include "TaskKind.h"

#include <QSet>
#include <QTest>

class TestJournalTaskNames : public QObject {
    Q_OBJECT
private slots:
    void readInTheTeachersLanguage_data();
    void readInTheTeachersLanguage();
};

void TestJournalTaskNames::readInTheTeachersLanguage_data() {
    // The code in this column both picks the texts to load and tells ReadsIn which language to
    // expect.
    QTest::addColumn<QString>("language");
    QTest::newRow("ru") << QStringLiteral("ru");
    QTest::newRow("be") << QStringLiteral("be");
}

void TestJournalTaskNames::readInTheTeachersLanguage() {
    QFETCH(QString, language);
    // Named so that it lives to the end of the method: the lookups below take no language
    // argument.
    const JournalLanguage texts(language);
    QVERIFY(texts.loaded());
    QSet<QString> names;
    for (const TaskKind kind : TaskKinds::all()) {
        const QString name = TaskKinds::name(kind);
        QVERIFY2(ReadsIn(language, name), qPrintable(name));
        names.insert(name);
    }
    // A set keeps equal strings once, so two kinds sharing a name leave it one short of Count.
    QCOMPARE(names.size(), TaskKinds::Count);
    // Listed by hand, unlike the kinds above: a reason added to the enum is checked only once it
    // is added here too.
    for (const BadBlock::Reason reason :
         {BadBlock::Reason::OutsideBlock, BadBlock::Reason::CutShort, BadBlock::Reason::NoSummary,
          BadBlock::Reason::UnexpectedLine, BadBlock::Reason::TooLong}) {
        const QString text = BadBlock::reasonText(reason);
        QVERIFY2(!text.isEmpty() && ReadsIn(language, text), qPrintable(text));
    }
    // Context and source text are the lookup key; with no match, translate returns the English
    // source text itself.
    const QString sheet = QCoreApplication::translate("XlsxExport", "Task analysis");
    QVERIFY2(ReadsIn(language, sheet), qPrintable(sheet));
    for (int column = 0; column < TaskAnalysisModel::ColumnCount; ++column) {
        const QString text = TaskAnalysisModel::columnTitle(column);
        QVERIFY2(!text.isEmpty() && ReadsIn(language, text), qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(TestJournalTaskNames)
#include "tst_journal_task_names.moc"
