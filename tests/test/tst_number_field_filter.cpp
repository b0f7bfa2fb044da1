// The character filter of the number fields: it looks only at the text before the key.

#include "NumberFieldFilter.h"

#include <QtTest>

// Runs AcceptNumberFieldChar over a table of field texts and typed characters and compares each
// verdict with the expected one. Qt Test calls the _data slot first, then the slot of the same
// name once per row, so a new case needs only a new row.
class NumberFieldFilterTest : public QObject {
    Q_OBJECT

private slots:
    void shouldLetThroughOnlyWhatCanStillBeANumber_data() {
        // The names and types here must match the QFETCH calls below, since they are checked only
        // at run time.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("digit into the blank") << " " << QChar('0') << true;
        QTest::newRow("digit after an exponent") << "1e-" << QChar('9') << true;
        QTest::newRow("backspace") << "1.5" << QChar('\b') << true;
        QTest::newRow("full stop after a digit") << "1" << QChar('.') << true;
        QTest::newRow("full stop after 1.5") << "1.5" << QChar('.') << false;
        QTest::newRow("comma after 1.5") << "1.5" << QChar(',') << false;
        QTest::newRow("comma after 1") << "1" << QChar(',') << true;
        // A comma in the text blocks no later separator, while the full stop in "1.5" blocks both
        // kinds.
        QTest::newRow("second comma after 1,5") << "1,5" << QChar(',') << true;
        QTest::newRow("full stop after 1,5") << "1,5" << QChar('.') << true;
        QTest::newRow("minus into the blank") << " " << QChar('-') << true;
        QTest::newRow("minus into an empty field") << "" << QChar('-') << true;
        QTest::newRow("minus after 7") << "7" << QChar('-') << false;
        QTest::newRow("minus after -7") << "-7" << QChar('-') << false;
        QTest::newRow("minus after a blank and 7") << " 7" << QChar('-') << false;
        // The minus of an exponent passes straight after a small e; the next two rows refuse it
        // after a capital E and once a digit follows.
        QTest::newRow("minus after 1e") << "1e" << QChar('-') << true;
        QTest::newRow("minus after 1E") << "1E" << QChar('-') << false;
        QTest::newRow("minus after 1e5") << "1e5" << QChar('-') << false;
        QTest::newRow("e into an empty field") << "" << QChar('e') << false;
        QTest::newRow("e after 1") << "1" << QChar('e') << true;
        QTest::newRow("E after 1") << "1" << QChar('E') << true;
        // The blank counts as text here, so e passes after " " but not in an empty field.
        QTest::newRow("e into the blank") << " " << QChar('e') << true;
        QTest::newRow("second e") << "1e" << QChar('e') << false;
        QTest::newRow("E after e") << "1e5" << QChar('E') << false;
        QTest::newRow("e after E") << "1E5" << QChar('e') << false;
        QTest::newRow("plus sign") << "1e" << QChar('+') << false;
        QTest::newRow("letter") << "1" << QChar('x') << false;
        QTest::newRow("blank") << "1" << QChar(' ') << false;
        // This letter looks like the Latin e accepted after "1" above but is a different code
        // point.
        QTest::newRow("Cyrillic e") << "1" << QChar(u'е') << false;
    }
    void shouldLetThroughOnlyWhatCanStillBeANumber() {
        QFETCH(QString, text);
        QFETCH(QChar, typed);
        QFETCH(bool, accepted);
        QCOMPARE(AcceptNumberFieldChar(text, typed), accepted);
    }
};

// No application object is needed, as the test handles only strings and characters.
QTEST_APPLESS_MAIN(NumberFieldFilterTest)
#include "tst_number_field_filter.moc"
