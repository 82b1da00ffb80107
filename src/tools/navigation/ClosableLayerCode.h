#pragma once

#include "core/Generation.h"
#include "core/RandomClassName.h"
#include "core/ShopEdition.h"

#include <QString>

// A layer over a full-width poster that its close button closes and its expand button brings back, or the
// same layer as a fragment for a carousel's fixed layer.
namespace kelvane::closable_layer {

inline constexpr char TemplateFolder[] = "2.2";
inline constexpr char TemplateFile[] = "guanbiceng_daima.txt";

// Every class of the template starts with this stem, made unique for each generation.
inline constexpr char ClassStem[] = "kelvane_guanbi";

enum class Effect { None, Fade, Horizontal, Vertical };

struct Button {
    QString width;
    QString height;
    QString left;  // from the layer's left edge
    QString top;   // from the layer's top edge
    QString image;
};

struct Inputs {
    QString posterWidth;
    QString posterHeight;
    QString posterAddress;
    QString layerWidth;
    QString layerHeight;
    QString layerLeft;
    QString layerTop;
    bool codeMode = false;
    QString layerImage;
    QString layerLink;
    QString layerCode;  // empty while the box shows its hint
    Button close;
    bool expandShown = true;
    Button expand;
    Effect effect = Effect::None;
    ShopEdition edition = ShopEdition::Professional;
    bool carouselFragment = false;
};

// The required boxes in the window's order (the image boxes in image mode, the code box in code mode, the
// expand button's only while it is shown), then the fetched template filled. The template's first "【" and
// the next "】" mark the fragment: they are found before anything is inserted, so brackets in the seller's
// texts stay as typed. A template that cannot be had, or (for the fragment) has no marks, stops the generation.
Generation Generate(const Inputs &inputs, const TemplateFetcher &fetch, RandomSource &random);

}  // namespace kelvane::closable_layer
