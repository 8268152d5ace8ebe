/*
 * Checks that FastPng turns opaque images into PNG bytes that Qt's own PNG reader decodes back to
 * the same pixels and the same dots-per-metre. It also checks that FastPng returns an empty array
 * for an image with an alpha channel and for a null image, so the caller must handle those another
 * way. Noise builds repeatable pictures of any size for these checks.
 */
#include "core/PngWriter.h"

#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

QImage Noise(int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    // Seeding from the size makes each picture the same on every run but different for each size.
    // For example, 257 x 131 gives the seed 257 * 7919 + 131 = 2035314.
    QRandomGenerator random(width * 7919 + height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The blue channel is x modulo 256, so rows wider than 256 pixels, such as the
            // 5000-pixel row, repeat their blue ramp.
            image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), x % 256));
        }
    }
    return image;
}

TEST(FastPng, ReadsBackAsTheSamePixelsAndResolution) {
    struct Case {
        const char* name;
        QImage image;
    };
    QImage flaeche(300, 200, QImage::Format_RGB32);
    flaeche.fill(qRgb(0x70, 0xc0, 0xff));
    flaeche.setDotsPerMeterX(3780);
    flaeche.setDotsPerMeterY(7559);
    const std::vector<Case> cases = {
        {"noise", Noise(257, 131, QImage::Format_RGB32)},
        {"flat with resolution", flaeche},
        {"one pixel", Noise(1, 1, QImage::Format_RGB32)},
        {"one long row", Noise(5000, 1, QImage::Format_RGB32)},
        {"another opaque format", Noise(64, 48, QImage::Format_RGB888)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray png = FastPng(c.image);
        ASSERT_FALSE(png.isEmpty());
        QImage read;
        ASSERT_TRUE(read.loadFromData(png, "PNG"));
        EXPECT_FALSE(read.hasAlphaChannel());
        // Both sides are converted to RGB32 first, so the RGB888 case compares pixels and not the
        // format the reader happened to choose.
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
                  c.image.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(read.dotsPerMeterX(), c.image.dotsPerMeterX());
        EXPECT_EQ(read.dotsPerMeterY(), c.image.dotsPerMeterY());
    }
}

TEST(FastPng, LeavesPicturesWithTransparencyAndNullOnesToTheCaller) {
    QImage durchsichtig(4, 4, QImage::Format_ARGB32);
    durchsichtig.fill(Qt::transparent);
    EXPECT_TRUE(FastPng(durchsichtig).isEmpty());
    EXPECT_TRUE(FastPng(QImage()).isEmpty());
}

} // namespace
} // namespace vitrano
