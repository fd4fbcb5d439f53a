/*
 * Checks that a picture larger than its box shrinks by one factor for both sides, as 1000x3000 in
 * a 3200x2400 box becomes 800x2400, while a smaller picture keeps its size.
 */
#include "customers/core/picture_fit.h"

#include <gtest/gtest.h>

TEST(PictureFit, ReducesToFitKeepingProportionsAndNeverEnlarges)
{
    struct Case {
        QSize natural, box, shown;
    };
    for (const Case& c : {Case{{9600, 7200}, {3200, 2400}, {3200, 2400}}, Case{{9600, 7200}, {4800, 3600}, {4800, 3600}},
                          Case{{1000, 3000}, {3200, 2400}, {800, 2400}}, Case{{1500, 1200}, {3200, 2400}, {1500, 1200}},
                          Case{{1500, 1200}, {4800, 3600}, {1500, 1200}}, Case{{6400, 2400}, {3200, 2400}, {3200, 1200}}})
        EXPECT_EQ(customers::fittedSize(c.natural, c.box), c.shown) << c.natural.width() << "x" << c.natural.height();
}
