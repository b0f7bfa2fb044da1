#include "IcoFile.h"

#include <QBuffer>
#include <QDataStream>

QByteArray IcoFile(const QList<QImage>& pictures) {
    QList<QByteArray> pngs;
    for (const QImage& picture : pictures) {
        if (picture.isNull() || picture.width() > 256 || picture.height() > 256)
            return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // 32-bit RGBA, the kind of PNG Windows' own icons hold.
        if (!picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
            return {};
        pngs.append(png);
    }
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The directory: reserved, type 1 (icon), the number of pictures; then one 16-byte entry a
    // picture, its data following the directory in the same order.
    out << quint16(0) << quint16(1) << quint16(pngs.size());
    quint32 offset = 6 + 16 * pngs.size();
    for (int i = 0; i < pngs.size(); ++i) {
        // A side of 256 pixels is written as 0; the colour count is 0 for more than 256 colours.
        out << quint8(pictures[i].width() & 0xff) << quint8(pictures[i].height() & 0xff)
            << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(pngs[i].size())
            << offset;
        offset += pngs[i].size();
    }
    for (const QByteArray& png : pngs)
        out.writeRawData(png.constData(), png.size());
    return file;
}
