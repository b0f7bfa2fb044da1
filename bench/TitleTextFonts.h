#pragma once

// The title screen's fonts, as its LayOut and TickerFont make them (screens/title/Title_u.cpp),
// for the floors that show the title's texts or its running line with Qt alone. The sizes that
// the layout shares come from TitleLayout.h; keep the faces in step with Title_u.cpp.

#include <QFont>

namespace title_fonts {

QFont Heading(); // Label1, the script face
QFont Subject(); // Label2 and Label3
QFont Chapter(); // Label4
QFont Name();    // Label5 and Label6
QFont Year();    // Label7
QFont Ticker();  // the running line

} // namespace title_fonts
