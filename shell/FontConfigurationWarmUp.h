#pragma once

#include <thread>

// Reading the font configuration is a third of the title screen's start-up: fontconfig parses a
// few dozen XML files before the first text can be measured. None of it needs the display, so
// it runs on a thread of its own while the application connects to the display, and the title
// screen waits for it before its first font. Where the program is built without fontconfig it
// does nothing.
class FontConfigurationWarmUp {
public:
    // Starts reading; make it before the application object.
    FontConfigurationWarmUp();
    // Waits for the reading to end; call it before the first font is used. Safe to call twice.
    void Wait();
    ~FontConfigurationWarmUp();

    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

private:
    std::thread reading_;
};
