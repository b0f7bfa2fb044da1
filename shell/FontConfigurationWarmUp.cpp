#include "FontConfigurationWarmUp.h"

#ifdef TERMIKO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigurationWarmUp::FontConfigurationWarmUp() {
#ifdef TERMIKO_FONTCONFIG
    // FcInit loads fontconfig's one shared configuration, the one Qt's font database reads
    // later; done twice at the same time, both threads would do all the work, hence Wait.
    reading_ = std::thread([] { FcInit(); });
#endif
}

void FontConfigurationWarmUp::Wait() {
    if (reading_.joinable())
        reading_.join();
}

FontConfigurationWarmUp::~FontConfigurationWarmUp() {
    Wait();
}
