// The splash window: borderless, 328 by 330, only the picture shows.

#include "shell/fSplash.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(Splash, ABorderlessPictureOfTheDesignedSize)
{
    TfmSplash splash("4.1");
    EXPECT_EQ(splash.size(), QSize(328, 330));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.testAttribute(Qt::WA_TranslucentBackground));
    auto* logo = splash.findChild<QLabel*>("imLogo");
    ASSERT_NE(logo, nullptr);
    const QImage picture = logo->pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(328, 330));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);  // the rounded corners are see-through
    EXPECT_EQ(qAlpha(picture.pixel(164, 165)), 255);
}
