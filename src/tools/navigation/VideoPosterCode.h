#pragma once

#include "core/Generation.h"

#include <QString>

// A full-width poster with the seller's video player placed on it.
namespace kelvane::video_poster {

inline constexpr char TemplateFolder[] = "1.9";
inline constexpr char TemplateFile[] = "haibao_shipin.txt";

struct Inputs {
    QString posterWidth;
    QString posterHeight;
    QString posterAddress;
    QString videoWidth;
    QString videoHeight;
    QString videoAddress;
    QString videoLeft;
    QString videoTop;
};

// The required boxes in the order the seller is asked for them, then the fetched template filled: the poster's
// size, the player's size, the two addresses, the player's place and the centre offset (half the poster
// width, a half kept). A template that cannot be had stops with nothing to copy.
Generation Generate(const Inputs &inputs, const TemplateFetcher &fetch);

// A place typed before the poster's edge: a text that sorts before "0" (a minus sign, a blank, nothing).
bool BeforePosterEdge(const QString &text);

// The player address with autoplay switched on ("p/1/e") or off ("p/2/e").
QString WithAutoplay(QString address, bool on);

// The player address in style 0, 1 or 2 (segments "t/1", "t/7", "t/8").
QString WithStyle(QString address, int style);

}  // namespace kelvane::video_poster
