#pragma once

class QFont;

// The face of text drawn over the video, the message echo's and the segment bar's alike: CJK
// first, `pixelHeight` pixels tall.
QFont overlayTextFont(int pixelHeight);
