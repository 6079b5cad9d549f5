// Small reads of the X server that Qt's X11 platform leaves to the game: the
// connection, atoms by name and window properties.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

// The X connection of Qt's X11 platform; none under another platform plugin,
// some of which (offscreen) answer for X11 too, without a connection of theirs.
xcb_connection_t* xConnection();

// The atom of a name, interned if need be; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

// The values of a 32-bit property of type `type` (ATOM, CARDINAL, ...), empty when it is not set.
std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type);
