// Access keys that several captions of one window share. The first press of a
// shared key moves the focus to the next control, after the focused one in tab
// order, that one of its captions leads to; pressing it again moves on to the
// next, round and round. A caption leads to its buddy control (a label) or to
// the first control inside it (a frame). A key that only one caption has works
// as it always does.
#pragma once

class QWidget;

// Watches every label and frame caption of window, as it stands now.
void shareAccessKeys(QWidget& window);
