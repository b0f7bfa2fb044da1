#include "BackgroundTile.h"

#include <QDataStream>
#include <QFile>
#include <QImageReader>

namespace {

// The bitmap file header opens with "BM" and the whole file's size.
bool CutShort(QFile& file) {
    QDataStream stream(&file);
    stream.setByteOrder(QDataStream::LittleEndian);
    quint16 magic = 0;
    quint32 declaredSize = 0;
    stream >> magic >> declaredSize;
    if (stream.status() != QDataStream::Ok || magic != 0x4D42)
        return false; // not a bitmap: the reader decides
    return declaredSize > static_cast<quint64>(file.size());
}

} // namespace

QImage LoadBackgroundTile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || CutShort(file))
        return {};
    file.seek(0);
    QImageReader reader(&file);
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {};
    return image;
}
