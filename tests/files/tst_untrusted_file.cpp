// The one reader of the working folder reads regular files only, follows a link only when its
// policy lets it and the link stays in the folder, and stops at the policy's size cap.

#include "HostileFolder.h"
#include "TestFileSystem.h"
#include "UntrustedFile.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Puts different things under one name in a temporary folder and checks what the reader makes of
// them. The first table crosses the kinds of thing with the two link policies and holds read,
// which passes chunks to a callback, and open, which fills a QFile, to the same status. The second
// table varies file size and cap around the borders of a chunk. The status is registered as a
// metatype so that it can be a column of these tables.
Q_DECLARE_METATYPE(UntrustedFile::Status)

namespace {
// Written and compared as raw bytes. The CR LF and the letters outside ASCII would show it if the
// reader converted text on the way.
const QByteArray Content = "Петров П.\r\n";

// A kind that HostileFolder does not list counts as possible, and the short circuit asks
// HostileFolder only about kinds it knows.
bool CanMake(const QString& kind) {
    if (kind == u"link to a file in the folder"_s)
        return TestFileSystem::CanMakeSymbolicLinks();
    return !HostileFolder::Kinds().contains(kind) || HostileFolder::CanMake(kind);
}
} // namespace

class UntrustedFileTest : public QObject {
    Q_OBJECT
private slots:
    void readsOnlyWhatThePolicyLets_data();
    void readsOnlyWhatThePolicyLets();
    void stopsAtTheSizeCap_data();
    void stopsAtTheSizeCap();
};

void UntrustedFileTest::readsOnlyWhatThePolicyLets_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("followLinkInFolder");
    QTest::addColumn<UntrustedFile::Status>("status");
    using S = UntrustedFile::Status;
    // One kind with its expected status under either policy; the nine kinds make 18 rows. A link
    // to a FIFO shows why both are needed: unfollowed it is a Link, followed it is judged by its
    // target and is NotRegular.
    struct Row {
        QString kind;
        S notFollowing;
        S following;
    };
    const QList<Row> rows{
        {u"regular file"_s, S::Read, S::Read},
        {u"link to a file in the folder"_s, S::Link, S::Read},
        {u"FIFO"_s, S::NotRegular, S::NotRegular},
        {u"link to a FIFO"_s, S::Link, S::NotRegular},
        {u"link to /dev/zero"_s, S::Link, S::Link},
        {u"link out of the folder"_s, S::Link, S::Link},
        {u"folder"_s, S::NotRegular, S::NotRegular},
        {u"dangling link"_s, S::Link, S::Link},
        {u"nothing"_s, S::Unreadable, S::Unreadable},
    };
    for (const Row& row : rows) {
        QTest::addRow("%s, links not followed", qPrintable(row.kind))
            << row.kind << false << row.notFollowing;
        QTest::addRow("%s, links in the folder followed", qPrintable(row.kind))
            << row.kind << true << row.following;
    }
}

// Whatever stands under the name, the reader hands on the file's bytes only when it read a
// regular file; a link that leads out of the folder is never followed, whatever the policy.
void UntrustedFileTest::readsOnlyWhatThePolicyLets() {
    QFETCH(QString, kind);
    QFETCH(bool, followLinkInFolder);
    // Skips before anything is created, on systems or accounts that cannot make this kind.
    if (!CanMake(kind))
        QSKIP(HostileFolder::CannotMake(kind).constData());
    HostileFolder folder;
    const QString name = u"PC1"_s;
    if (kind == u"regular file"_s) {
        // Local to the branch, so the file is closed and its bytes written out before the reader
        // opens it.
        QFile file(folder.FilePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Content) == Content.size());
    } else if (kind == u"link to a file in the folder"_s) {
        QFile file(folder.FilePath(u"real"_s));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Content) == Content.size());
        // The target is a bare name, resolved from the folder the link stands in, so this link
        // stays inside.
        QVERIFY(TestFileSystem::MakeSymbolicLink(u"real"_s, folder.FilePath(name)));
    } else if (kind != u"nothing"_s) {
        QVERIFY(folder.Put(kind, name, Content));
    }

    QByteArray bytes;
    const UntrustedFile::Status status =
        UntrustedFile::read(folder.FilePath(name), {.followLinkInFolder = followLinkInFolder},
                            [&bytes](QByteArrayView chunk) { bytes += chunk; });
    QTEST(status, "status");
    // A refused file must hand on nothing at all, not merely end with a different status.
    QCOMPARE(bytes, status == UntrustedFile::Status::Read ? Content : QByteArray());

    QFile file;
    // Takes the folder and the name apart, and has to agree with read on the status. The QFile may
    // be open only after Read, so a caller holds no handle to a refused file.
    QTEST(UntrustedFile::open(folder.Path(), name.toUtf8(), followLinkInFolder, file), "status");
    QCOMPARE(file.isOpen(), status == UntrustedFile::Status::Read);
}

void UntrustedFileTest::stopsAtTheSizeCap_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("sizeCap");
    QTest::addColumn<UntrustedFile::Status>("status");
    QTest::addColumn<qint64>("handedOn");
    using S = UntrustedFile::Status;
    const qint64 chunk = UntrustedFile::ChunkSize;
    // The casts matter: Qt Test checks at run time that a cell has its column's type, and a plain
    // 0 would be an int.
    QTest::newRow("empty file, no byte allowed") << qint64(0) << qint64(0) << S::Read << qint64(0);
    QTest::newRow("one byte, no byte allowed")
        << qint64(1) << qint64(0) << S::TooLarge << qint64(0);
    QTest::newRow("several chunks, under the cap")
        << 2 * chunk + 5 << 3 * chunk << S::Read << 2 * chunk + 5;
    QTest::newRow("several chunks, exactly the cap")
        << 2 * chunk + 5 << 2 * chunk + 5 << S::Read << 2 * chunk + 5;
    // The cut falls inside a chunk: the whole first chunk and 7 bytes of the second are handed on,
    // then the file counts as too large.
    QTest::newRow("cap inside the second chunk")
        << 2 * chunk + 5 << chunk + 7 << S::TooLarge << chunk + 7;
}

// What lies within the cap is handed on in order, and a file one byte longer reads as too
// large.
void UntrustedFileTest::stopsAtTheSizeCap() {
    QFETCH(qint64, size);
    QFETCH(qint64, sizeCap);
    QFETCH(qint64, handedOn);
    QTemporaryDir dir;
    QByteArray content(size, Qt::Uninitialized);
    // A pattern that repeats after 23 bytes, so that a chunk lost, doubled or out of order changes
    // the bytes compared, unless its length is a multiple of 23.
    for (qint64 i = 0; i < size; ++i)
        content[i] = char('a' + i % 23);
    QFile file(dir.filePath(u"PC1"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == size);
    file.close();

    QByteArray bytes;
    const UntrustedFile::Status status = UntrustedFile::read(
        file.fileName(), {.sizeCap = sizeCap}, [&bytes](QByteArrayView chunk) { bytes += chunk; });
    QTEST(status, "status");
    // With TooLarge the bytes within the cap have already gone to the callback, so a caller must
    // look at the status before relying on what it gathered.
    QCOMPARE(bytes, content.left(handedOn));
}

QTEST_GUILESS_MAIN(UntrustedFileTest)
#include "tst_untrusted_file.moc"
