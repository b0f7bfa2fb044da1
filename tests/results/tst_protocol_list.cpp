// The results screen's list box follows the protocol list: a line the engine adds while the
// results are up shows without anything else happening.

#include "ProtocolListSync.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

namespace {

QStringList Shown(const QListWidget& list) {
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text();
    return lines;
}

} // namespace

class ProtocolListTest : public QObject {
    Q_OBJECT

private slots:
    // A line appended to the protocol while the list is shown appears in it, at its end, as
    // soon as the event loop waits for the pupil again.
    void lateLineAppearsAtOnce() {
        QStringList protocol{QStringLiteral("Задание 1"), QStringLiteral("Балл: 1 из 1")};
        QListWidget list;
        new ProtocolListSync(protocol, &list, 16);
        list.addItems(protocol);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
        protocol << QStringLiteral("Тест прерван по требованию...");
        QVERIFY(inserted.wait());
        QCOMPARE(Shown(list), protocol);
        QCOMPARE(list.item(2)->sizeHint().height(), 16);
    }

    // A protocol emptied and begun anew (the next pupil) is shown anew, not appended to.
    void replacedProtocolIsShownAnew() {
        QStringList protocol{QStringLiteral("Иванов Иван (8а)"), QStringLiteral("Задание 1")};
        QListWidget list;
        new ProtocolListSync(protocol, &list, 16);
        list.addItems(protocol);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        QSignalSpy reset(list.model(), &QAbstractItemModel::rowsInserted);
        protocol = QStringList{QStringLiteral("Петров Пётр (8б)")};
        QVERIFY(reset.wait());
        QCOMPARE(Shown(list), protocol);
    }
};

QTEST_MAIN(ProtocolListTest)
#include "tst_protocol_list.moc"
