/*
 * Renders each stage on white from its shared outlines, then stacks the two finished pictures to
 * make the whole craft.
 */
#include "module.h"

#include "craft.h"

namespace paintpics {

RgbImage paintAscentStage() {
    Sprite sprite;
    sprite.add(ascentStage());
    return sprite.render(54, 31, kWhite);
}

RgbImage paintDescentStage() {
    Sprite sprite;
    // Moves row 24 up to row 0; paintWholeModule() adds the same offset back.
    sprite.add(transformed(descentStage(), {0, 0}, 1, 0, 0, -kDescentTop));
    return sprite.render(54, 23, kWhite);
}

RgbImage paintWholeModule() {
    RgbImage image(54, 45, kWhite);
    overlay(image, paintDescentStage(), 0, kDescentTop, kWhite);
    // Laid on last so that the ascent engine bell covers the descent stage.
    overlay(image, paintAscentStage(), 0, 0, kWhite);
    return image;
}

}  // namespace paintpics
