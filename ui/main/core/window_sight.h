// Whether the main window is in the user's sight, from what the toolkit and the
// window manager say about it. A game that nobody can see cannot be played, so
// the game pauses when the window goes out of sight; being covered by another
// window or losing the focus leaves it in sight.
#pragma once

struct WindowSight {
    bool exposed = true;          // some part of the window is on screen (the toolkit's expose state)
    bool minimised = false;       // minimised to the taskbar
    bool hidden = false;          // the window manager says it would not be visible anywhere
    bool shaded = false;          // rolled up into its title bar
    bool otherWorkspace = false;  // on a workspace other than the one shown
    bool desktopShown = false;    // the desktop is shown in place of every window

    bool inSight() const {
        return exposed && !minimised && !hidden && !shaded && !otherWorkspace && !desktopShown;
    }
};
