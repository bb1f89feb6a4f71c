#pragma once
// Start-up of the program, up to the event loop: the caller has created the App and runs
// its event loop afterwards.

// Gives the shared state its initial values, sets the version 1.0.0, installs the menu bar
// and opens the start window.
void startUp();
