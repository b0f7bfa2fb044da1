/*
 * Checks that IcoFile packs a list of pictures into the bytes of one icon file. Picture draws the
 * test images, and U16 and U32 pick little-endian numbers out of the result. The first test walks
 * the directory by hand and decodes the pictures it points to, the second has Qt's reader do the
 * same work, and the third expects an empty result for sizes the format has no room for.
 */
#include "IcoFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTest>
#include <QtEndian>

namespace {

// A picture whose every pixel tells where it is, so a picture stored under another's size or
// shifted by a byte does not compare equal.
QImage Picture(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    // The diagonal is half transparent (alpha 128), so a lost alpha channel also makes the
    // comparison fail.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x, y, (x * 7 + y) & 0xff, x == y ? 128 : 255));
    return image;
}

// Nothing checks the bounds here: the caller must know that the bytes from at on exist.
quint16 U16(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 U32(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<quint32>(data.constData() + at);
}

} // namespace

class TstIcoFile : public QObject {
    Q_OBJECT

private slots:
    void holdsEachPicture_data() {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::newRow("one") << QList<QSize>{{32, 32}};
        QTest::newRow("the program's sizes")
            << QList<QSize>{{32, 32}, {64, 64}, {128, 128}, {256, 256}};
        QTest::newRow("largest first, not square") << QList<QSize>{{256, 255}, {16, 48}};
    }

    // The directory Windows reads (type 1, a 16-byte entry a picture, a side of 256 written as
    // 0, each picture's bytes where its entry says) and each picture as it went in.
    void holdsEachPicture() {
        QFETCH(QList<QSize>, sizes);
        QList<QImage> pictures;
        for (const QSize& size : sizes)
            pictures.append(Picture(size.width(), size.height()));
        const QByteArray file = IcoFile(pictures);
        // This must come before the reads below, which index the header and the entries unchecked.
        QVERIFY(file.size() > 6 + 16 * sizes.size());
        QCOMPARE(U16(file, 0), 0);
        QCOMPARE(U16(file, 2), 1);
        QCOMPARE(U16(file, 4), sizes.size());
        // The expected start of the next picture: 6 + 16 * 4 = 70 for four pictures, then moved on
        // by each length, so gaps and overlaps both fail.
        quint32 next = 6 + 16 * sizes.size();
        for (int i = 0; i < sizes.size(); ++i) {
            const qsizetype entry = 6 + 16 * i;
            // 256 % 256 gives 0, while 255 stays 255.
            QCOMPARE(quint8(file[entry]), sizes[i].width() % 256);
            QCOMPARE(quint8(file[entry + 1]), sizes[i].height() % 256);
            QCOMPARE(U16(file, entry + 4), 1);
            QCOMPARE(U16(file, entry + 6), 32);
            const quint32 length = U32(file, entry + 8);
            const quint32 offset = U32(file, entry + 12);
            QCOMPARE(offset, next);
            QVERIFY(offset + length <= quint32(file.size()));
            next = offset + length;
            // Naming the format makes a picture stored as anything but PNG fail to load.
            const QImage stored = QImage::fromData(file.mid(offset, length), "PNG");
            QCOMPARE(stored.convertToFormat(QImage::Format_ARGB32), pictures[i]);
        }
        QCOMPARE(next, quint32(file.size()));
    }

    // Qt's own icon reader, which follows Windows' format, finds the same pictures.
    void readsBackWithQt() {
        const QList<QImage> pictures{Picture(32, 32), Picture(256, 256)};
        QByteArray file = IcoFile(pictures);
        QBuffer buffer(&file);
        QImageReader reader(&buffer, "ico");
        QCOMPARE(reader.imageCount(), 2);
        for (const QImage& picture : pictures) {
            const QImage read = reader.read();
            QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), picture);
            reader.jumpToNextImage();
        }
    }

    void refusesWhatWindowsCannotHold_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wider than 256") << QSize(257, 32);
        QTest::newRow("higher than 256") << QSize(32, 300);
        QTest::newRow("empty") << QSize(0, 0);
    }

    void refusesWhatWindowsCannotHold() {
        QFETCH(QSize, size);
        const QImage picture = size.isEmpty() ? QImage() : Picture(size.width(), size.height());
        // One unfit picture empties the whole result, although the first is fine.
        QVERIFY(IcoFile({Picture(32, 32), picture}).isEmpty());
    }
};

QTEST_MAIN(TstIcoFile)
#include "tst_ico_file.moc"
