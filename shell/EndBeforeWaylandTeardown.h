#pragma once

// Qt's Wayland plugin as Debian 12 ships it (Qt 6.4) frees the display connection and then takes
// a lock that lived inside it, while the application object is destroyed: a read of freed memory
// on every way out, which can crash the program when the freed block has been handed out again.
// Under that plugin this ends the process with `status` at once, before the application object
// is destroyed; under any other platform it returns and the program ends as usual. Call it once
// the program's own objects are gone and everything is saved: the compositor closes the window
// when the connection goes with the process.
void EndBeforeWaylandTeardown(int status);
