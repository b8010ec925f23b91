# Chord boxes, chord dialog, editing modes and playback sources are listed here.
