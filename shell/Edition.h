#pragma once

#include "EditionTexts.h"

// The edition this program was built as, chosen by the TERMIKO_EDITION_BELARUSIAN definition.
inline const EditionTexts& BuiltEdition() {
#ifdef TERMIKO_EDITION_BELARUSIAN
    return BelarusianTexts();
#else
    return RussianTexts();
#endif
}
