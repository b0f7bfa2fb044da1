#include "Illustration.h"

#include "FolderPicture.h"
#include "GraphPictures.h"

#include <QPainter>

namespace {

// The area every new picture is drawn on: wider and taller than the canvas on small screens,
// outlined by a one-pixel black line where it falls on the canvas.
const QRect kPictureArea(0, 0, 400, 250);
const QPoint kDefaultPictureAt(5, 2);

} // namespace

Illustration::Illustration(QSize size, const QRect& graphBox) : size_(size), graphBox_(graphBox) {}

QImage& Illustration::Canvas() {
    if (canvas_.isNull()) {
        canvas_ = QImage(size_, QImage::Format_RGB32);
        canvas_.fill(Qt::white);
    }
    return canvas_;
}

void Illustration::LoadDefaultPicture(const OpenedFolder& folder, const QString& fileName) {
    drawn_ = Drawn::Other; // drawn over whatever was there
    defaultPicture_ = LoadFolderPicture(folder, fileName);
    if (defaultPicture_.isNull()) {
        Canvas().fill(Qt::white);
        return;
    }
    Draw(defaultPicture_, kDefaultPictureAt);
}

bool Illustration::Reset() {
    if (drawn_ == Drawn::Reset)
        return false;
    Whiten();
    if (!defaultPicture_.isNull())
        Draw(defaultPicture_, kDefaultPictureAt);
    drawn_ = Drawn::Reset;
    return true;
}

bool Illustration::ShowGraph(const QImage& picture) {
    if (drawn_ == Drawn::Graph && drawnGraph_ == picture.cacheKey())
        return false;
    Whiten();
    if (!picture.isNull()) {
        const QRect box =
            graphBox_.isNull()
                ? QRect(QPoint(GraphPictureLeft(size_.width(), picture.width()), kGraphPictureTop),
                        picture.size())
                : graphBox_;
        Draw(box.size() == picture.size() ? picture : Scaled(picture, box.size()), box.topLeft());
    }
    drawn_ = Drawn::Graph;
    drawnGraph_ = picture.cacheKey();
    return true;
}

const QImage& Illustration::Scaled(const QImage& picture, QSize size) {
    QImage& scaled = scaledGraphs_[picture.cacheKey()];
    if (scaled.size() != size)
        scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled;
}

void Illustration::Whiten() {
    QPainter painter(&Canvas());
    painter.fillRect(kPictureArea, Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    // A 1-pixel outline drawn with drawRect covers one pixel more than the rectangle's size.
    painter.drawRect(kPictureArea.adjusted(0, 0, -1, -1));
}

void Illustration::Draw(const QImage& picture, QPoint at) {
    QPainter painter(&Canvas());
    painter.drawImage(at, picture);
}
