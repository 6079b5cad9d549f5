// Access keys on a keyboard layout without Latin letters. Qt finds the access
// key of a caption ("&Game", "Number of &Lives") by the Latin letter a key
// types in some group of the layout; under a layout with no Latin letters at
// all (Russian, Greek or Hebrew alone) no key types one, and Alt+G would open
// no menu. There the access keys follow the rule the steering keys follow: a
// key stands for the letter at its place on a US keyboard.
#pragma once

// Watches every key press of the program from now on. Called by the main
// window as it is built; the first call does the work.
void followKeyPlacesForAccessKeys();
