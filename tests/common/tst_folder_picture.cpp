// Reading a picture of the working folder (the title's background tile, the test's default
// pictures): a good bitmap is used, anything else gives a null image, so that the screen falls
// back to a plain background or a white illustration, and never waits or reads for ever.

#include "FolderPicture.h"
#include "HostileFolder.h"
#include "OpenedFolder.h"
#include "TestFileSystem.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray GoodPicture(const char* format = "BMP") {
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(4 * x, 5 * y, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray GoodBitmap() {
    return GoodPicture("BMP");
}

// A bitmap header that declares a picture of no pixels at all.
QByteArray EmptyPictureBitmap() {
    QByteArray bytes(54, '\0');
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0x4D42) << quint32(54) << quint32(0) << quint32(54);                      // file
    s << quint32(40) << qint32(0) << qint32(0) << quint16(1) << quint16(24) << quint32(0); // info
    return bytes;
}

} // namespace

class FolderPictureTest : public QObject {
    Q_OBJECT

private slots:
    // A bitmap goes straight to the bitmap reader; a picture of another kind under a bitmap's
    // name is still recognised by its content.
    void shouldReadGoodPicture_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bitmap") << QByteArray("BMP");
        QTest::newRow("PNG under a bitmap's name") << QByteArray("PNG");
    }
    void shouldReadGoodPicture() {
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bor6.bmp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(GoodPicture(format.constData()));
        file.close();

        const QImage tile = LoadFolderPicture(OpenedFolder(dir.path()), QStringLiteral("bor6.bmp"));
        QCOMPARE(tile.size(), QSize(64, 48));
        QCOMPARE(tile.pixel(10, 0), qRgb(40, 0, 128));
        QCOMPARE(tile.pixel(0, 47), qRgb(0, 235, 128));
    }

    void shouldRefuseUnusableFile_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = GoodBitmap();

        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
        QTest::newRow("cut in the pixels") << true << good.left(good.size() / 2);
        QTest::newRow("last byte missing") << true << good.chopped(1);
        QTest::newRow("cut in the header") << true << good.left(30);
        QTest::newRow("not a picture") << true << QByteArray("Class list\r\nIvanov\r\n");
        QTest::newRow("picture without pixels") << true << EmptyPictureBitmap();
    }
    void shouldRefuseUnusableFile() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bor6.bmp"));
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        QVERIFY(LoadFolderPicture(OpenedFolder(dir.path()), QStringLiteral("bor6.bmp")).isNull());
    }

    void shouldTreatSomethingElseAsMissing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        for (const QString& kind : HostileFolder::Kinds()) {
            for (const char* name : {"bor6.bmp", "1.Bmp"})
                QTest::addRow("%s as %s", qPrintable(kind), name)
                    << kind << QString::fromLatin1(name);
        }
    }
    // A FIFO would make the screen wait for a writer, /dev/zero would be read until memory
    // runs out, and a link out of the folder shows a picture nobody put there.
    void shouldTreatSomethingElseAsMissing() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        if (!HostileFolder::CanMake(kind))
            QSKIP(HostileFolder::CannotMake(kind).constData());
        HostileFolder folder;
        QVERIFY(folder.Put(kind, name, GoodBitmap()));
        QVERIFY(LoadFolderPicture(OpenedFolder(folder.Path()), name).isNull());
    }

    void shouldReadALinkInsideTheFolder() {
        if (!TestFileSystem::CanMakeSymbolicLinks())
            QSKIP(TestFileSystem::NoSymbolicLinksHere);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("picture.bmp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(GoodBitmap());
        file.close();
        QVERIFY(TestFileSystem::MakeSymbolicLink(file.fileName(),
                                                 dir.filePath(QStringLiteral("1.Bmp"))));
        QCOMPARE(LoadFolderPicture(OpenedFolder(dir.path()), QStringLiteral("1.Bmp")).size(),
                 QSize(64, 48));
    }
};

QTEST_GUILESS_MAIN(FolderPictureTest)
#include "tst_folder_picture.moc"
