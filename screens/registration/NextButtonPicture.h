#pragma once

#include <QIcon>

// The picture of the registration screen's Next button: a black walking figure on a square that
// is cyan above and yellow below, with a grey variant for the disabled button.
QIcon NextButtonPicture();
