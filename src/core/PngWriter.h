#pragma once

// PNG of an opaque picture, written for speed: rows unfiltered and compressed at zlib's fastest
// level. Screenshots and facade pictures are flat areas and lines, which this keeps about as
// small as the default encoder does in a fraction of its time.

#include <QByteArray>
#include <QImage>

namespace vitrano {

// The PNG file's bytes: 8-bit RGB, with the picture's resolution when it has one. Empty for a
// null picture or one with an alpha channel, which the caller writes another way.
QByteArray FastPng(const QImage& image);

} // namespace vitrano
