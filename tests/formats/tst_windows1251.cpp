// The program's own Windows-1251 reads and writes every byte as iconv does, keeps the byte iconv
// leaves undefined as Windows does, and writes one "?" for each character the code page lacks.

#include "Windows1251.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The byte the code page leaves undefined: iconv refuses it, Windows and Qt read it as U+0098.
constexpr char kUndefined = char(0x98);

struct IconvByte {
    char byte;
    QString character; // empty where iconv has none
    QByteArray encoded;
};

// windows1251_iconv.txt, made once with iconv on Linux; how is told at its top.
QList<IconvByte> IconvTable() {
    QFile file(u":/windows1251_iconv.txt"_s);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) // Text: a checkout may end lines CR LF
        return {};
    QList<IconvByte> table;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (line.startsWith('#') || fields.size() != 3)
            continue;
        IconvByte entry{char(fields[0].toUInt(nullptr, 16)), {}, {}};
        if (fields[1] != "-")
            entry.character = QChar(char16_t(fields[1].toUInt(nullptr, 16)));
        if (fields[2] != "-")
            entry.encoded = QByteArray(1, char(fields[2].toUInt(nullptr, 16)));
        table.append(entry);
    }
    return table;
}

QByteArray EveryByte() {
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += char(byte);
    return bytes;
}

} // namespace

class Windows1251Test : public QObject {
    Q_OBJECT
private slots:
    void readsAndWritesEachByteAsIconv_data();
    void readsAndWritesEachByteAsIconv();
    void keepsTheUndefinedByteAsWindows();
    void everyByteComesBackAsItself();
    void holdsNoCharacterBesidesItsBytes();
    void writesOneQuestionMarkForACharacterItLacks_data();
    void writesOneQuestionMarkForACharacterItLacks();
    void roundTripsEveryLetter_data();
    void roundTripsEveryLetter();
    void agreesWithQtWhereQtHasTheCodePage();
};

void Windows1251Test::readsAndWritesEachByteAsIconv_data() {
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QByteArray>("encoded");
    const QList<IconvByte> table = IconvTable();
    QCOMPARE(table.size(), 256);
    for (const IconvByte& entry : table) {
        if (entry.byte == kUndefined)
            continue; // iconv has no character for it; see keepsTheUndefinedByteAsWindows
        QTest::addRow("0x%02X", unsigned(quint8(entry.byte)))
            << QByteArray(1, entry.byte) << entry.character << entry.encoded;
    }
}

void Windows1251Test::readsAndWritesEachByteAsIconv() {
    QFETCH(QByteArray, byte);
    QFETCH(QString, character);
    QFETCH(QByteArray, encoded);
    QCOMPARE(Windows1251::Decode(byte), character);
    QCOMPARE(Windows1251::Encode(character), encoded);
    QVERIFY(Windows1251::Fits(character));
}

// A name with this byte, from a list made on Windows, goes back into the results file unchanged.
void Windows1251Test::keepsTheUndefinedByteAsWindows() {
    const QByteArray bytes("\x98", 1);
    QCOMPARE(Windows1251::Decode(bytes), QString(QChar(0x0098)));
    QCOMPARE(Windows1251::Encode(QString(QChar(0x0098))), bytes);
    QVERIFY(Windows1251::Fits(QString(QChar(0x0098))));
}

// Whole files are read and written in one call: every byte, the zero and Ctrl+Z among them.
void Windows1251Test::everyByteComesBackAsItself() {
    const QByteArray bytes = EveryByte();
    const QString text = Windows1251::Decode(bytes);
    QCOMPARE(text.size(), 256);
    QVERIFY(Windows1251::Fits(text));
    QCOMPARE(Windows1251::Encode(text), bytes);
}

// Every other Unicode character is lacking: the reverse look-up finds no byte for it.
void Windows1251Test::holdsNoCharacterBesidesItsBytes() {
    QSet<char32_t> held{0x0098};
    for (const IconvByte& entry : IconvTable()) {
        if (!entry.character.isEmpty())
            held.insert(entry.character.at(0).unicode());
    }
    QCOMPARE(held.size(), 256);
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        const auto character = QChar::fromUcs4(codePoint);
        const bool fits = Windows1251::Fits(character);
        if (fits != held.contains(codePoint) || (!fits && Windows1251::Encode(character) != "?"))
            QFAIL(qPrintable(u"U+"_s + QString::number(quint32(codePoint), 16).toUpper()));
    }
}

void Windows1251Test::writesOneQuestionMarkForACharacterItLacks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<bool>("fits");
    QTest::newRow("Latin letter with accent") << u"Zoë"_s << QByteArray("Zo?") << false;
    QTest::newRow("CJK character") << u"李 Ли"_s << QByteArray("? \xCB\xE8") << false;
    QTest::newRow("emoji, a surrogate pair") << u"a😀b"_s << QByteArray("a?b") << false;
    QTest::newRow("two emoji in a row") << u"😀😀"_s << QByteArray("??") << false;
    QTest::newRow("replacement character") << u"\uFFFD"_s << QByteArray("?") << false;
    QTest::newRow("byte-order mark inside a line") << u"a\uFEFFb"_s << QByteArray("a?b") << false;
    QTest::newRow("high surrogate alone, then a letter")
        << QString(QChar(0xD83D)) + u"z"_s << QByteArray("?z") << false;
    QTest::newRow("low surrogate alone") << QString(QChar(0xDE00)) << QByteArray("?") << false;
    QTest::newRow("high surrogate ending the text")
        << u"Ё"_s + QChar(0xD83D) << QByteArray("\xA8?") << false;
    QTest::newRow("Belarusian, which it holds")
        << u"Ўладзімір"_s << QByteArray("\xA1\xEB\xE0\xE4\xE7\xB3\xEC\xB3\xF0") << true;
    QTest::newRow("empty") << QString() << QByteArray() << true;
}

void Windows1251Test::writesOneQuestionMarkForACharacterItLacks() {
    QFETCH(QString, text);
    QFETCH(QByteArray, encoded);
    QFETCH(bool, fits);
    QCOMPARE(Windows1251::Encode(text), encoded);
    QCOMPARE(Windows1251::Fits(text), fits);
}

void Windows1251Test::roundTripsEveryLetter_data() {
    QTest::addColumn<QString>("letters");
    QTest::newRow("Russian") << u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"_s;
    QTest::newRow("Belarusian") << u"АБВГДЕЁЖЗІЙКЛМНОПРСТУЎФХЦЧШЫЬЭЮЯ"
                                   u"абвгдеёжзійклмнопрстуўфхцчшыьэюя'"_s;
}

void Windows1251Test::roundTripsEveryLetter() {
    QFETCH(QString, letters);
    QVERIFY(Windows1251::Fits(letters));
    const QByteArray bytes = Windows1251::Encode(letters);
    QCOMPARE(bytes.size(), letters.size());
    QVERIFY(!bytes.contains('?'));
    QCOMPARE(Windows1251::Decode(bytes), letters);
}

// Where Qt has the code page (Linux, through ICU) the files stay what Qt made of them before.
void Windows1251Test::agreesWithQtWhereQtHasTheCodePage() {
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        QSKIP("Qt has no Windows-1251 converter here");
    const QByteArray bytes = EveryByte();
    const QString text = decoder.decode(bytes);
    QCOMPARE(Windows1251::Decode(bytes), text);
    for (const QChar character : text) {
        QStringEncoder encoder("windows-1251");
        const QByteArray encoded = encoder.encode(QStringView(&character, 1));
        QVERIFY(!encoder.hasError());
        QCOMPARE(Windows1251::Encode(QStringView(&character, 1)), encoded);
    }
}

QTEST_GUILESS_MAIN(Windows1251Test)
#include "tst_windows1251.moc"
