# Tests of chord boxes, chord dialog, editing modes and playback are added here.
