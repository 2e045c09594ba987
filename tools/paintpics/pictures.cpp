#include "pictures.h"

#include "bmp.h"
#include "cloud.h"
#include "crash.h"
#include "icon.h"
#include "logo.h"
#include "module.h"
#include "moon.h"
#include "png.h"

namespace paintpics {

std::vector<OutputFile> paintAll() {
    std::vector<OutputFile> files;
    files.push_back({"pictures/lune.bmp", encodeBmpIndexed(paintMoon(), 8)});
    files.push_back({"pictures/jox.bmp", encodeBmp24(paintWholeModule())});
    files.push_back({"pictures/joxa.bmp", encodeBmp24(paintAscentStage())});
    files.push_back({"pictures/joxb.bmp", encodeBmp24(paintDescentStage())});
    files.push_back({"pictures/crash.bmp", encodeBmp24(paintCrash())});
    files.push_back({"pictures/nuage.bmp", encodeBmpIndexed(paintCloud(), 8)});
    files.push_back({"pictures/trosk.bmp", encodeBmp24(paintLogo())});
    const IndexedImage icon = paintIcon();
    files.push_back({"icon/jox.bmp", encodeBmpIndexed(icon, 4)});
    files.push_back({"icon/jox-32.png", encodePngIndexed(icon, 4)});
    files.push_back({"icon/jox-128.png", encodePngIndexed(scaledUp(icon, 4), 4)});
    return files;
}

}  // namespace paintpics
