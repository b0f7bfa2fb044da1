/*
 * Fits a label's text into a box: FitText settles the size and wrapping, asking the two lambdas
 * for the unwrapped width and the wrapped height at a size, and the outcome is set on the label
 * and returned.
 */
#include "FitLabel.h"

#include "TextFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

TextFit FitLabel(QLabel* label, const QString& text, int designPoints, const QRect& box) {
    QFont font = label->font();
    const auto metricsAt = [&](int points) {
        font.setPointSize(points);
        return QFontMetrics(font);
    };
    const TextFit fit = FitText(
        designPoints, box.size(),
        [&](int points) {
            const QFontMetrics metrics = metricsAt(points);
            int widest = 0;
            for (const QString& line : text.split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            return widest;
        },
        [&](int points) {
            return metricsAt(points)
                .boundingRect(box, Qt::AlignHCenter | Qt::TextWordWrap, text)
                .height();
        });
    // Measuring left the shared font at the last size tried, which need not be the chosen one.
    font.setPointSize(fit.points);
    label->setFont(font);
    label->setWordWrap(fit.wrap);
    return fit;
}
