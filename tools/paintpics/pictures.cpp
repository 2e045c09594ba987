#include "pictures.h"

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
    for (int size : iconSizes()) {
        files.push_back({"icon/jox-" + std::to_string(size) + ".png", paintIcon(size), {}});
    }
    files.push_back({"icon/jox.svg", QImage(), iconSvg()});
    return files;
}

}  // namespace paintpics
