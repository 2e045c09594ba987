#include "pictures.h"

#include "alphabitmap.h"
#include "cloud.h"
#include "crash.h"
#include "icon.h"
#include "logo.h"
#include "module.h"
#include "moon.h"
#include "qtimage.h"

namespace paintpics {

std::vector<OutputFile> paintAll() {
    std::vector<OutputFile> files{
        {"pictures/lune.bmp", toQImage(paintMoon()), {}},
        {"pictures/jox.bmp", toQImage(paintWholeModule()), {}},
        {"pictures/joxa.bmp", toQImage(paintAscentStage()), {}},
        {"pictures/joxb.bmp", toQImage(paintDescentStage()), {}},
        {"pictures/crash.bmp", toQImage(paintCrash()), {}},
        {"pictures/nuage.bmp", toQImage(paintCloud()), {}},
        {"pictures/trosk.bmp", toQImage(paintLogo()), {}},
    };
    // Each size twice: a PNG for the desktop's icon theme and a bitmap for the window, which
    // decodes it without the PNG library.
    for (int size : iconSizes()) {
        const std::string name = "icon/jox-" + std::to_string(size);
        const QImage icon = paintIcon(size);
        files.push_back({name + ".png", icon, {}});
        files.push_back({name + ".bmp", QImage(), encodeAlphaBitmap(icon)});
    }
    files.push_back({"icon/jox.svg", QImage(), iconSvg()});
    return files;
}

}  // namespace paintpics
