// Where the registration screen and its controls lie for a given title screen.

#include "RegistrationLayout.h"

#include <QTest>

// Checks a pure geometry function against tables of expected numbers, so no window is opened. Qt
// Test pairs each slot with the one of the same name ending in _data, which fills the table, and
// then runs the slot once per row. One pair compares rectangles, the other the font sizes picked
// from the title screen's width.
class RegistrationLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void fontSizes_data();
    void fontSizes();
};

using Rects = QList<QRect>;

void RegistrationLayoutTest::placement_data() {
    // Column names and types must match the QFETCH lines in placement(), which look the values up
    // by name at run time.
    QTest::addColumn<QRect>("title");
    QTest::addColumn<Rects>("expected");

    // Heading over the file list 100 × 20, over the names list 200 × 20. Order: window, Label1,
    // Bevel1, Label3, file list, Bevel4, names list, Label4, Return, Next, help, status line.
    QTest::newRow("800 x 600") << QRect(0, 0, 800, 600)
                               << Rects{{50, 50, 701, 501},   {105, 20, 481, 57},
                                        {20, 90, 661, 321},   {40, 100, 100, 20},
                                        {40, 130, 175, 241},  {235, 130, 9, 241},
                                        {255, 130, 406, 241}, {358, 100, 200, 20},
                                        {20, 421, 97, 41},    {584, 421, 97, 41},
                                        {127, 421, 447, 57},  {255, 381, 406, 21}};
    // The window is 99 pixels smaller than the title screen each way: 1024 - 99 = 925. The file
    // list takes a quarter of that, 925 / 4 = 231 with the fraction dropped, and Label4 is centred
    // over the names list: 311 + 574 / 2 - 200 / 2 = 498.
    QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768)
                                << Rects{{50, 50, 925, 669},   {217, 20, 481, 57},
                                         {20, 90, 885, 489},   {40, 100, 100, 20},
                                         {40, 130, 231, 409},  {291, 130, 9, 409},
                                         {311, 130, 574, 409}, {498, 100, 200, 20},
                                         {20, 589, 97, 41},    {808, 589, 97, 41},
                                         {127, 589, 671, 57},  {311, 549, 574, 21}};
    // Only the window moves with the title screen's corner, to 30 + 50 and 40 + 50. The other
    // rectangles equal those of the row above, being relative to the window.
    QTest::newRow("title screen away from the corner")
        << QRect(30, 40, 1024, 768)
        << Rects{{80, 90, 925, 669},   {217, 20, 481, 57},  {20, 90, 885, 489},
                 {40, 100, 100, 20},   {40, 130, 231, 409}, {291, 130, 9, 409},
                 {311, 130, 574, 409}, {498, 100, 200, 20}, {20, 589, 97, 41},
                 {808, 589, 97, 41},   {127, 589, 671, 57}, {311, 549, 574, 21}};
}

// The rows of the placement rules, applied in order with whole-number halves and quarters.
void RegistrationLayoutTest::placement() {
    QFETCH(QRect, title);
    QFETCH(Rects, expected);
    const RegistrationLayout l = LayOutRegistration(title, QSize(100, 20), QSize(200, 20));
    // This order must match both the expected rows and the names below, since all three are read
    // by the same index.
    const Rects actual{l.window,    l.label1, l.bevel1,     l.label3,     l.fileList, l.bevel4,
                       l.namesList, l.label4, l.backButton, l.nextButton, l.help,     l.status};
    const char* names[] = {"window",   "Label1", "Bevel1",  "Label3",  "FileListBox1", "Bevel4",
                           "ListBox1", "Label4", "BitBtn1", "BitBtn2", "Label6",       "Label5"};
    for (int i = 0; i < expected.size(); ++i) {
        // QCOMPARE leaves the function on a failure without telling the index, so the control's
        // name is printed first.
        if (actual.at(i) != expected.at(i))
            qWarning("%s", names[i]);
        QCOMPARE(actual.at(i), expected.at(i));
    }
}

void RegistrationLayoutTest::fontSizes_data() {
    QTest::addColumn<int>("titleWidth");
    QTest::addColumn<int>("fileList");
    QTest::addColumn<int>("namesList");
    QTest::addColumn<int>("help");
    QTest::newRow("640") << 640 << 10 << 10 << 8;
    // Both limits are exclusive, so each is tested at its last old value and one pixel past it.
    QTest::newRow("800 is not more than 800") << 800 << 10 << 10 << 8;
    QTest::newRow("801") << 801 << 12 << 11 << 8;
    QTest::newRow("1000 is not more than 1000") << 1000 << 12 << 11 << 8;
    QTest::newRow("1001") << 1001 << 12 << 11 << 10;
    QTest::newRow("1920") << 1920 << 12 << 11 << 10;
}

// The list and help fonts grow with the title screen's width, past 800 and past 1000 pixels.
void RegistrationLayoutTest::fontSizes() {
    QFETCH(int, titleWidth);
    QFETCH(int, fileList);
    QFETCH(int, namesList);
    QFETCH(int, help);
    const RegistrationLayout l =
        LayOutRegistration(QRect(0, 0, titleWidth, 600), QSize(100, 20), QSize(200, 20));
    QCOMPARE(l.fileListPointSize, fileList);
    QCOMPARE(l.namesListPointSize, namesList);
    QCOMPARE(l.helpPointSize, help);
}

// No application object is created, which suffices while the layout works on plain rectangles and
// sizes passed in.
QTEST_APPLESS_MAIN(RegistrationLayoutTest)
#include "tst_registration_layout.moc"
