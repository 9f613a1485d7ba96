// The picture provider: every name the views use has a picture of its own, all of them differ,
// names without a picture fall back to the neutral one, and each picture is drawn only once.
#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "kit/pictures_ui.h"

namespace corvane {
namespace {

// Pads a set number to two digits, so "S" + "4" + Two(5) gives "S405" and Two(14) stays "14".
QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Two images give the same digest only if their sizes and premultiplied pixels match; hashing the
// size first keeps, for example, a 2x8 and a 4x4 image with the same bytes apart.
QByteArray Digest(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(img.width()) + 'x' + QByteArray::number(img.height()));
    for (int y = 0; y < img.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 4));
    return hash.result();
}

// Pixels that are more than half opaque: the outline a player sees.
std::vector<bool> Silhouette(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<bool> mask;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) mask.push_back(qAlpha(img.pixel(x, y)) > 128);
    return mask;
}

// The share of pixels covered in either mask that are covered in only one: 30 differing out of 200
// covered gives 0.15. Two empty masks give 0 instead of dividing by zero; b must be at least as
// long as a.
double MaskDifference(const std::vector<bool>& a, const std::vector<bool>& b) {
    size_t differ = 0, any = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        differ += a[i] != b[i];
        any += a[i] || b[i];
    }
    return any ? double(differ) / double(any) : 0.0;
}

// Channel values on the 0 to 255 scale.
struct Mean {
    double r = 0, g = 0, b = 0;
};

// Each pixel counts by its opacity, so one at alpha 128 weighs about half as much as an opaque one
// and transparent pixels add nothing.
Mean MeanColour(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    Mean m;
    double weight = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            const double a = qAlpha(px) / 255.0;
            m.r += qRed(px) * a;
            m.g += qGreen(px) * a;
            m.b += qBlue(px) * a;
            weight += a;
        }
    m.r /= weight;
    m.g /= weight;
    m.b /= weight;
    return m;
}

// The number of pixels more than half opaque, used as a picture's visible area.
size_t Opaque(const QImage& image) {
    size_t n = 0;
    for (bool b : Silhouette(image)) n += b;
    return n;
}

TEST(Pictures, TheNamesAreTheOnesTheViewsBuild) {
    const QStringList names = Pictures::allNames();
    // 27 flags F01 to F27, 8 ship types times 27 sets, 5 army kinds A to E times 27 sets, 3 world
    // types times 5 sizes, and the 8 single names listed below.
    EXPECT_EQ(names.size(), 27 + 216 + 135 + 15 + 8);
    const QSet<QString> set(names.begin(), names.end());
    // A set no smaller than the list means no name is listed twice.
    EXPECT_EQ(set.size(), names.size());
    for (const char* name :
         {"F01", "F27", "S001", "S027", "S101",   "S727",     "A01",        "E27",  "W00", "W24", "ACT",
          "FF",  "IND", "JUMP", "LOGO", "STARBG", "0ARROWUP", "0ARROWDOWN", "S405", "D05", "W13"})
        EXPECT_TRUE(set.contains(QString::fromLatin1(name))) << name;
}

TEST(Pictures, EveryNameGivesItsOwnPictureInItsSize) {
    Pictures pictures;
    for (const QString& name : Pictures::allNames()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(Pictures::exists(name));
        const QPixmap pm = pictures.get(name);
        ASSERT_FALSE(pm.isNull());
        EXPECT_EQ(pm.size(), Pictures::sizeOf(name));
        // Every listed name must draw something other than the fallback picture of its size.
        EXPECT_NE(Digest(pm.toImage()), Digest(Pictures::neutral(pm.size())));
    }
}

TEST(Pictures, SizesByKind) {
    const struct {
        const char* name;
        QSize size;
    } cases[] = {
        {"F05", {48, 32}},    {"S405", {48, 48}},     {"S012", {48, 48}},     {"D05", {48, 48}}, {"W24", {64, 64}},
        {"W00", {64, 64}},    {"ACT", {24, 24}},      {"0ARROWUP", {24, 24}}, {"FF", {32, 32}},  {"IND", {32, 32}},
        {"LOGO", {480, 300}}, {"STARBG", {256, 256}}, {"JUMP", {48, 48}},
    };
    for (const auto& c : cases) EXPECT_EQ(Pictures::sizeOf(QString::fromLatin1(c.name)), c.size) << c.name;
}

// seen maps each digest to the first name that drew it, so a failure names both pictures.
TEST(Pictures, AllPicturesArePairwiseDistinct) {
    Pictures pictures;
    QHash<QByteArray, QString> seen;
    for (const QString& name : Pictures::allNames()) {
        const QByteArray d = Digest(pictures.get(name).toImage());
        EXPECT_FALSE(seen.contains(d)) << name.toStdString() << " looks exactly like " << seen.value(d).toStdString();
        seen.insert(d, name);
    }
}

// A ship type and an army kind are told by their outline, not only by their colours.
TEST(Pictures, ShipTypesAndArmyKindsHaveTheirOwnOutlines) {
    // Sets 1, 14 and 27 sample the first, middle and last set; ship types must differ in at least
    // 15% of their combined outline, army kinds in at least 8%.
    for (int set : {1, 14, 27}) {
        std::vector<std::vector<bool>> ships;
        for (int type = 0; type <= 7; ++type)
            ships.push_back(Silhouette(Pictures::render(QStringLiteral("S%1").arg(type) + Two(set))));
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8; ++b)
                EXPECT_GT(MaskDifference(ships[a], ships[b]), 0.15)
                    << "set " << set << ": ship types " << a << " and " << b;
        std::vector<std::vector<bool>> armies;
        for (char kind = 'A'; kind <= 'E'; ++kind)
            armies.push_back(Silhouette(Pictures::render(QString(QLatin1Char(kind)) + Two(set))));
        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b)
                EXPECT_GT(MaskDifference(armies[a], armies[b]), 0.08)
                    << "set " << set << ": army kinds " << a << " and " << b;
    }
}

// The two colours that cover most of a picture, each as the mean of its pixels.
std::pair<Mean, Mean> MainColours(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    QHash<int, std::pair<Mean, int>> buckets;
    for (int y = 2; y < img.height() - 2; ++y)
        for (int x = 2; x < img.width() - 2; ++x) {
            const QRgb px = img.pixel(x, y);
            if (qAlpha(px) < 250) continue;
            auto& [sum, n] = buckets[(qRed(px) / 32) * 64 + (qGreen(px) / 32) * 8 + qBlue(px) / 32];
            sum.r += qRed(px);
            sum.g += qGreen(px);
            sum.b += qBlue(px);
            ++n;
        }
    std::vector<std::pair<int, Mean>> ranked;
    for (const auto& [sum, n] : buckets) ranked.push_back({n, {sum.r / n, sum.g / n, sum.b / n}});
    // Sorted by pixel count, largest first; the order of equal counts is unspecified.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return {ranked.at(0).second, ranked.at(1).second};
}

// Straight-line distance between two colours in RGB space.
double Distance(const Mean& a, const Mean& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// Picture sets are told apart by colour: no two flags share both their main colours.
TEST(Pictures, PictureSetsDifferInColour) {
    std::vector<std::pair<Mean, Mean>> flags;
    for (int set = 1; set <= 27; ++set) flags.push_back(MainColours(Pictures::render(QStringLiteral("F") + Two(set))));
    for (int a = 0; a < 27; ++a)
        for (int b = a + 1; b < 27; ++b) {
            const double first = Distance(flags[a].first, flags[b].first);
            const double second = Distance(flags[a].second, flags[b].second);
            // Two flags pass if either of their main colours, compared in rank order, is more than
            // 50 apart.
            EXPECT_GT(std::max(first, second), 50.0) << "flags " << a + 1 << " and " << b + 1;
        }
}

// Each size step must cover over 30% more opaque pixels than the size below it, so size 0 serves
// only as the base.
TEST(Pictures, WorldsGrowWithSizeAndDifferInColourByType) {
    for (int type = 0; type <= 2; ++type)
        for (int size = 1; size <= 4; ++size)
            EXPECT_GT(Opaque(Pictures::render(QStringLiteral("W%1%2").arg(type).arg(size))),
                      Opaque(Pictures::render(QStringLiteral("W%1%2").arg(type).arg(size - 1))) * 1.3)
                << "type " << type << " size " << size;
    for (int size = 0; size <= 4; ++size) {
        const Mean hostile = MeanColour(Pictures::render(QStringLiteral("W0%1").arg(size)));
        const Mean barren = MeanColour(Pictures::render(QStringLiteral("W1%1").arg(size)));
        const Mean fecund = MeanColour(Pictures::render(QStringLiteral("W2%1").arg(size)));
        EXPECT_GT(hostile.r, hostile.b * 1.5) << size;           // molten red
        EXPECT_GT(fecund.b, fecund.r * 1.3) << size;             // oceans
        EXPECT_LT(std::abs(barren.r - barren.b), 30.0) << size;  // grey rock
    }
}

// These names fall outside the listed ranges, have the wrong length, use an unknown letter or are
// empty. Where the first letter names a kind, the size follows it, so "W2" is 64x64 and "F5" is
// 48x32; otherwise it is 48x48.
TEST(Pictures, NamesWithoutAPictureGetTheNeutralOneInTheirKindsSize) {
    const struct {
        const char* name;
        QSize size;
    } cases[] = {
        {"F00", {48, 32}},  {"F28", {48, 32}},   {"S000", {48, 48}}, {"S400", {48, 48}},
        {"S812", {48, 48}}, {"A00", {48, 48}},   {"E00", {48, 48}},  {"E28", {48, 48}},
        {"W30", {64, 64}},  {"W05", {64, 64}},   {"W2", {64, 64}},   {"XYZ", {48, 48}},
        {"", {48, 48}},     {"S4051", {48, 48}}, {"G01", {48, 48}},  {"F5", {48, 32}},
    };
    Pictures pictures;
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Pictures::exists(name));
        const QSize size = c.size;
        EXPECT_EQ(Pictures::sizeOf(name), size);
        const QPixmap pm = pictures.get(name);
        ASSERT_FALSE(pm.isNull());
        EXPECT_EQ(Digest(pm.toImage()), Digest(Pictures::neutral(size)));
        // Both the cached get and the uncached render must give the fallback.
        EXPECT_EQ(Digest(Pictures::render(name)), Digest(Pictures::neutral(size)));
    }
    // One neutral picture per size is kept, whatever names asked for it.
    EXPECT_EQ(pictures.get("F00").cacheKey(), pictures.get("F28").cacheKey());
    EXPECT_EQ(pictures.get("S000").cacheKey(), pictures.get("nonsense").cacheKey());
    // The cases use three sizes, 48x32, 48x48 and 64x64, so three pictures are kept; "nonsense"
    // reuses the 48x48 one.
    EXPECT_EQ(pictures.cachedCount(), 3);
}

TEST(Pictures, NeutralPictureIsGreyWithAMark) {
    const QImage img = Pictures::neutral({48, 48});
    const Mean m = MeanColour(img);
    // Grey means the channels differ by less than 12 in total.
    EXPECT_LT(std::abs(m.r - m.g) + std::abs(m.g - m.b), 12.0);
    // The question mark's dot is lighter than the grey ground around it.
    const QRgb centreLine = img.pixel(24, 36);
    const QRgb corner = img.pixel(6, 40);
    // The centre-line pixel must be at least 40 grey levels lighter than the corner pixel.
    EXPECT_GT(qGray(centreLine), qGray(corner) + 40);
}

TEST(Pictures, EachPictureIsDrawnOnceAndKept) {
    Pictures pictures;
    EXPECT_EQ(pictures.cachedCount(), 0);
    // Count trace: the first S405 makes one entry and the second reuses it; "0ArrowUp" and
    // "0ARROWUP" share a second entry; "s405" reuses the first, so two remain.
    const QPixmap first = pictures.get("S405");
    EXPECT_EQ(pictures.cachedCount(), 1);
    const QPixmap second = pictures.get(std::string("S405"));
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    EXPECT_EQ(pictures.cachedCount(), 1);
    // Names are matched without regard to case, as the order windows spell the arrows "0ArrowUp".
    EXPECT_EQ(pictures.get("0ArrowUp").cacheKey(), pictures.get("0ARROWUP").cacheKey());
    EXPECT_EQ(pictures.get("s405").cacheKey(), first.cacheKey());
    EXPECT_EQ(pictures.cachedCount(), 2);
    pictures.clear();
    EXPECT_EQ(pictures.cachedCount(), 0);
    // After clear the picture is drawn again, so it gets a new cache key.
    EXPECT_NE(pictures.get("S405").cacheKey(), first.cacheKey());
}

TEST(Pictures, SharedProviderServesTheFreeFunction) {
    const QPixmap a = Picture("F12");
    const QPixmap b = Pictures::shared().get("F12");
    // The same cache key shows the free function hands out the shared provider's kept picture.
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_EQ(Digest(a.toImage()), Digest(Pictures::render("F12")));
}

// Rendering must give identical pixels every time, which the digest comparisons elsewhere depend
// on.
TEST(Pictures, DrawingIsRepeatable) {
    for (const char* name : {"W24", "STARBG", "S727", "E27", "F14"})
        EXPECT_EQ(Digest(Pictures::render(name)), Digest(Pictures::render(name))) << name;
}

TEST(Pictures, StarBackgroundIsOpaqueSpaceWithStars) {
    const QImage tile = Pictures::render("STARBG").convertToFormat(QImage::Format_ARGB32);
    int bright = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb px = tile.pixel(x, y);
            ASSERT_EQ(qAlpha(px), 255) << x << "," << y;
            bright += qGray(px) > 128;
        }
    // Over 50 bright pixels, but fewer than one in twenty: 3276 for a 256 by 256 tile.
    EXPECT_GT(bright, 50);
    EXPECT_LT(bright, tile.width() * tile.height() / 20);
    // The pixel at (1,1) must be dark, under 40 grey levels.
    EXPECT_LT(qGray(tile.pixel(1, 1)), 40);
}

}  // namespace
}  // namespace corvane
