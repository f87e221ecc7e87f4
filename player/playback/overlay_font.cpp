/*
 * Builds the overlay font; Qt refuses a pixel size of zero, hence the floor of 1.
 */
#include "playback/overlay_font.h"

#include <QFont>
#include <QStringList>

#include <algorithm>

QFont overlayTextFont(int pixelHeight)
{
    QFont font("Noto Sans CJK SC");
    font.setFamilies({"Noto Sans CJK SC", "Noto Sans", "DejaVu Sans"});
    font.setPixelSize(std::max(1, pixelHeight));
    return font;
}
