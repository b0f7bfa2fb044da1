#include "NumberFieldFilter.h"

bool AcceptNumberFieldChar(const QString& text, QChar c) {
    if (c == QChar(u'\b') || (c >= u'0' && c <= u'9'))
        return true;
    if (c == u'.' || c == u',')
        return !text.contains(u'.');
    if (c == u'-') {
        if (text.isEmpty() || text == QStringLiteral(" "))
            return true;
        // A minus may follow the exponent letter, and only the small one counts here.
        const qsizetype e = text.indexOf(u'e');
        return e >= 0 && e == text.size() - 1;
    }
    if (c == u'e' || c == u'E')
        return !text.isEmpty() && !text.contains(u'e', Qt::CaseInsensitive);
    return false;
}
