// The port search: COM1 to COM32 in turn, each opened and probed twice; the second probe's answer
// decides. The port of the unit stays open; a search that found none closes the last port it
// opened.
#pragma once

class Label;
class ProgressBar;

// Clears Offline and lets requests through, then searches, showing the port being tried in
// `status` and stepping `progress` from 0 to 32 (set to 32 when a unit answered). True when a
// unit answered: ComPortNumber is its port, and unit 0 is the first found unit.
bool FindUnitPort(Label& status, ProgressBar& progress);
