#pragma once
// Value types shared by the voice engine, the ringer and the telephony controller.

// Voice quality class: 0 low, 1 normal, 2 high; -1 no preference.
typedef int ESpeed;
// Tone: 0 ring, 1 ringback, 2 busy, 3 fast busy, 4 to 19 the keypad keys "123A456B789C*0#D";
// any other value selects no tone.
typedef int ETone;
