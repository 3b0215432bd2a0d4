#pragma once
// The program's global data module: the image lists every window draws from.
// The pictures are PNG files in the program's resources, drawn for it by
// tools/icons; a number without a picture gives a null icon.

#include <QIcon>
#include <QPixmap>

class TdmGlobal
{
public:
    // The picture of an image number of the small (ilSmall, 16 px) or the
    // large (ilLarge, 32 px) image list; the lists number their pictures each
    // in their own way.
    static QIcon Image(int imageIndex, bool large = false);
    // A tree state image (ilState, 9 by 16): 1 in the collection, 2 not; null for none.
    static QPixmap StateImage(int stateIndex);
    // The picture of an image number of the tool bar image list (actions,
    // menus and tool buttons).
    static QIcon ToolImage(int imageIndex);
    // The number of pictures in the large image list.
    static constexpr int LargeImageCount = 31;
    // The program's logo: 56 px for the tool area, 112 px (large) for the About box.
    static QPixmap Logo(bool large = false);
};
