/*
 * Draws every named picture with QPainter at run time. Parse reads a name into a Kind and two
 * numbers, Render sends it to one drawing function, and the numbered kinds take a picture set
 * whose Scheme (colours plus an emblem) is shared by flags, ships and armies, so one owner looks
 * alike across all three. Random detail on worlds and skies comes from a seeded generator, so each
 * name draws the same picture on every run. Pictures::get normalizes the name and caches one
 * pixmap per name; unparseable names get a neutral placeholder, shared per guessed size.
 */
#include "kit/pictures_ui.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace corvane {
namespace {

constexpr double kPi = std::numbers::pi;

// Pixel sizes of each kind of picture; GuessSize uses them too, for names with no drawing.
const QSize kFlagSize(48, 32);
const QSize kUnitSize(48, 48);
const QSize kWorldSize(64, 64);
const QSize kMarkerSize(24, 24);
const QSize kBadgeSize(32, 32);
const QSize kJumpSize(48, 48);
const QSize kLogoSize(480, 300);
const QSize kStarTileSize(256, 256);

// ---------------------------------------------------------------------------------------------
// What a name stands for.

enum class Kind {
    // Any name Parse cannot read; it is drawn as the neutral picture.
    Unknown,
    Flag,
    Ship,
    Army,
    World,
    Act,
    ForceField,
    Industry,
    Jump,
    Logo,
    StarTile,
    ArrowUp,
    ArrowDown
};

// A name's kind and its two numbers; for the single-word kinds both stay 0.
struct Parsed {
    Kind kind = Kind::Unknown;
    int a = 0;  // ship type, army kind 0-4 (A-E), world type
    int b = 0;  // picture set, world size
};

// -1 for anything that is not a digit.
int Digit(QChar c) { return c.isDigit() ? c.digitValue() : -1; }

// "01"-"27"; -1 otherwise.
int SetNumber(const QString& s, int from) {
    // The set must end the name in exactly two digits: with from 1, "F05" gives 5 while "F5" and
    // "F005" give -1. "00" and anything above kSets fail as well.
    if (s.size() != from + 2) return -1;
    const int hi = Digit(s[from]), lo = Digit(s[from + 1]);
    if (hi < 0 || lo < 0) return -1;
    const int n = hi * 10 + lo;
    return n >= 1 && n <= Pictures::kSets ? n : -1;
}

Parsed Parse(const QString& name) {
    // Whole names are checked first, so "FF" and "ACT" are not read as a flag or an army by their
    // first letter.
    static const QHash<QString, Kind> singles = {
        {QStringLiteral("ACT"), Kind::Act},          {QStringLiteral("FF"), Kind::ForceField},
        {QStringLiteral("IND"), Kind::Industry},     {QStringLiteral("JUMP"), Kind::Jump},
        {QStringLiteral("LOGO"), Kind::Logo},        {QStringLiteral("STARBG"), Kind::StarTile},
        {QStringLiteral("0ARROWUP"), Kind::ArrowUp}, {QStringLiteral("0ARROWDOWN"), Kind::ArrowDown},
    };
    Parsed p;
    if (auto it = singles.find(name); it != singles.end()) {
        p.kind = *it;
        return p;
    }
    // An empty name stays Unknown.
    if (name.isEmpty()) return p;
    const QChar first = name[0];
    if (first == QLatin1Char('F')) {
        // A flag is F plus the set, e.g. "F05".
        if (const int set = SetNumber(name, 1); set > 0) p = {Kind::Flag, 0, set};
    } else if (first == QLatin1Char('S')) {
        // A ship is S, one type digit 0-7 and two set digits, four characters in all: "S312" is
        // type 3 of set 12.
        const int type = name.size() == 4 ? Digit(name[1]) : -1;
        const int set = SetNumber(name, 2);
        if (type >= 0 && type <= 7 && set > 0) p = {Kind::Ship, type, set};
    } else if (first >= QLatin1Char('A') && first <= QLatin1Char('E')) {
        // An army's letter A-E is its kind 0-4: "C07" is kind 2 of set 7.
        if (const int set = SetNumber(name, 1); set > 0) p = {Kind::Army, first.unicode() - 'A', set};
    } else if (first == QLatin1Char('W') && name.size() == 3) {
        // A world is W, a type 0-2 and a size 0-4, with no set: "W24" is type 2 at size 4.
        const int type = Digit(name[1]), size = Digit(name[2]);
        if (type >= 0 && type <= 2 && size >= 0 && size <= 4) p = {Kind::World, type, size};
    }
    // p is replaced only when every part checks out, so any failure leaves Unknown with both
    // numbers 0.
    return p;
}

// The size a name would have if it had a picture: a missing flag stays flag-sized in its row.
QSize GuessSize(const QString& name) {
    // Every parsed kind has a fixed size.
    const Parsed p = Parse(name);
    switch (p.kind) {
        case Kind::Flag: return kFlagSize;
        case Kind::Ship:
        case Kind::Army: return kUnitSize;
        case Kind::World: return kWorldSize;
        case Kind::Act:
        case Kind::ArrowUp:
        case Kind::ArrowDown: return kMarkerSize;
        case Kind::ForceField:
        case Kind::Industry: return kBadgeSize;
        case Kind::Jump: return kJumpSize;
        case Kind::Logo: return kLogoSize;
        case Kind::StarTile: return kStarTileSize;
        case Kind::Unknown: break;
    }
    // Unknown names go by their first letter, so a malformed "F99" still gets flag size, "W9"
    // world size, and anything else unit size.
    if (name.isEmpty()) return kUnitSize;
    const QChar first = name[0];
    if (first == QLatin1Char('F')) return kFlagSize;
    if (first == QLatin1Char('W')) return kWorldSize;
    return kUnitSize;
}

// ---------------------------------------------------------------------------------------------
// Drawing helpers.

QImage Blank(QSize size) {
    // Premultiplied ARGB filled fully transparent, so each drawing covers only what it paints.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void Smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A small deterministic generator, so that every run draws the same pictures.
class Rng {
public:
    // The seed is mixed by a multiply and an add before use; a given seed always yields the same
    // sequence.
    explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {}
    // Three shift-and-xor steps on the 32-bit state; the new state is the result.
    uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    // The top 24 bits over 2^24: from 0 up to 1 - 2^-24, never 1.
    double unit() { return (next() >> 8) / double(1u << 24); }  // [0, 1)
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    uint32_t s_;
};

// A closed polygon path through the points in the order given.
QPainterPath Polygon(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

QPainterPath Circle(QPointF c, qreal r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// Turns a line into the filled outline of its stroke, so it can be united with other shapes and
// filled in one go; simplified() merges the overlaps.
QPainterPath Stroked(const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).simplified();
}

// A straight line as a fill shape of the given width.
QPainterPath Line(QPointF a, QPointF b, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPath path(a);
    path.lineTo(b);
    return Stroked(path, width, cap);
}

// 2 * points vertices alternating outer and inner radius, each pi / points apart; the default turn
// puts the first outer point straight up, since y grows downward. Star(5, 1, 0.42) has ten
// vertices 36 degrees apart.
QPainterPath Star(int points, qreal outer, qreal inner, qreal turn = -kPi / 2) {
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = turn + i * kPi / points;
        poly << QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// sides vertices evenly round radius r; a turn of 0 puts the first vertex at the right, as the
// hexagon emblem uses.
QPainterPath RegularPolygon(int sides, qreal r, qreal turn = -kPi / 2) {
    QPolygonF poly;
    for (int i = 0; i < sides; ++i)
        poly << QPointF(r * std::cos(turn + 2 * kPi * i / sides), r * std::sin(turn + 2 * kPi * i / sides));
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// ---------------------------------------------------------------------------------------------
// Picture sets: a colour scheme and an emblem each.

struct Scheme {
    // The main fill of flags, hulls and badges.
    QColor primary;
    // The contrasting colour for trim, roundels and emblems.
    QColor secondary;
    int family;  // 0: colour on white, 1: deep colour with gold, 2: light colour on charcoal
    // Index into EmblemPath.
    int emblem;
};

Scheme SchemeOf(int set) {
    // One hue per place within a run of nine sets; the family decides how it is worn.
    static const std::array<QColor, 9> hues = {
        QColor(0xd3, 0x2f, 0x2f),  // crimson
        QColor(0xf5, 0x7c, 0x00),  // orange
        QColor(0xf2, 0xb8, 0x1c),  // gold
        QColor(0x38, 0x8e, 0x3c),  // green
        QColor(0x00, 0x89, 0x7b),  // teal
        QColor(0x03, 0x9b, 0xe5),  // sky
        QColor(0x39, 0x49, 0xab),  // royal blue
        QColor(0x8e, 0x24, 0xaa),  // purple
        QColor(0xe0, 0x28, 0x8f),  // magenta pink
    };
    // Emblems are dealt so that neighbouring sets of one hue differ in shape as much as in colour.
    static const std::array<int, 27> emblems = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    // The sets run through the nine hues three times, one family per pass: set 14 gives hue 4 in
    // family 1, set 27 hue 8 in family 2.
    const int i = (set - 1) % 9;
    const int family = (set - 1) / 9;
    // Family 0 keeps the hue as it is and an off-white secondary.
    Scheme s{hues[i], QColor(0xf7, 0xf7, 0xf2), family, emblems[set - 1]};
    if (family == 1) {
        // Family 1 darkens the hue; hue 2 takes a different secondary from the other eight.
        s.primary = hues[i].darker(165);
        s.secondary = i == 2 ? QColor(0xe6, 0xe9, 0xee) : QColor(0xff, 0xd5, 0x4f);
    } else if (family == 2) {
        QColor light = hues[i];
        // Family 2 lightens the hue: saturation cut to 62 %, value raised by 5 % plus 0.12 and
        // capped at 1, with a dark secondary.
        light.setHsvF(light.hsvHueF(), light.hsvSaturationF() * 0.62, std::min(1.0, light.valueF() * 1.05 + 0.12));
        s.primary = light;
        s.secondary = QColor(0x26, 0x32, 0x38);
    }
    return s;
}

// Emblem outlines in a box from -1 to 1.
QPainterPath EmblemPath(int emblem) {
    // Each case is a path in the box around the origin; DrawEmblem scales it. Any number outside
    // 0-26 falls through to a plain circle.
    switch (emblem) {
        case 0: return Star(5, 1.0, 0.42);
        case 1: return Circle({0, 0}, 0.78);
        case 2: return Polygon({{0, -0.95}, {0.92, 0.72}, {-0.92, 0.72}});
        case 3: return Polygon({{0, -1}, {0.72, 0}, {0, 1}, {-0.72, 0}});
        case 4: {
            QPainterPath p;
            p.addRect(QRectF(-0.28, -0.95, 0.56, 1.9));
            p.addRect(QRectF(-0.95, -0.28, 1.9, 0.56));
            // simplified() merges the two bars into one cross outline, so its stroke does not run
            // across the middle.
            return p.simplified();
        }
        // A crescent: a disc with an offset disc cut out.
        case 5: return Circle({0, 0}, 0.9).subtracted(Circle({0.38, -0.18}, 0.72));
        case 6: return Circle({0, 0}, 0.9).subtracted(Circle({0, 0}, 0.5));
        case 7:
            // The polygon spans y -1 to 0.55; moved down 0.22 it spans -0.78 to 0.77, about
            // centred.
            return Polygon({{-0.95, 0.55}, {0, -0.5}, {0.95, 0.55}, {0.95, 0.05}, {0, -1.0}, {-0.95, 0.05}})
                .translated(0, 0.22);
        case 8: {
            QPainterPath p;
            p.addRect(QRectF(-0.7, -0.7, 1.4, 1.4));
            return p;
        }
        // With turn 0 the hexagon has points at left and right and flat top and bottom.
        case 9: return RegularPolygon(6, 0.92, 0);
        case 10: {
            QPainterPath p = Circle({0, 0}, 0.45);
            for (int k = 0; k < 8; ++k) {
                const qreal a = k * kPi / 4;
                const QPointF dir(std::cos(a), std::sin(a)), side(-std::sin(a), std::cos(a));
                // Eight rays 45 degrees apart, each a narrow triangle from radius 0.58 out to a
                // tip at 1.0, merged with the centre disc.
                p = p.united(Polygon({dir * 0.58 + side * 0.16, dir * 1.0, dir * 0.58 - side * 0.16}));
            }
            return p;
        }
        case 11:
            return Polygon(
                {{0.25, -1}, {-0.6, 0.12}, {-0.05, 0.12}, {-0.3, 1}, {0.62, -0.2}, {0.06, -0.2}, {0.45, -1}});
        case 12:
            return Polygon(
                {{0, -1}, {0.85, -0.1}, {0.32, -0.1}, {0.32, 0.95}, {-0.32, 0.95}, {-0.32, -0.1}, {-0.85, -0.1}});
        case 13:
            // An upward and a downward triangle united into a six-pointed star.
            return Polygon({{0, -1}, {0.87, 0.5}, {-0.87, 0.5}}).united(Polygon({{0, 1}, {0.87, -0.5}, {-0.87, -0.5}}));
        case 14:
            // Square caps make the arms of the cross end square instead of round.
            return Line({-0.7, -0.7}, {0.7, 0.7}, 0.5, Qt::SquareCap)
                .united(Line({-0.7, 0.7}, {0.7, -0.7}, 0.5, Qt::SquareCap));
        case 15:
            return Polygon(
                {{-0.9, 0.65}, {-0.95, -0.6}, {-0.45, -0.05}, {0, -0.85}, {0.45, -0.05}, {0.95, -0.6}, {0.9, 0.65}});
        case 16: {
            QPainterPath p;
            p.addRect(QRectF(-0.13, -0.35, 0.26, 1.35));
            p.addRect(QRectF(-0.8, -0.05, 1.6, 0.26));
            p.addRect(QRectF(-0.8, -0.8, 0.24, 0.95));
            p.addRect(QRectF(0.56, -0.8, 0.24, 0.95));
            p = p.simplified();
            // The spikes go on after the rectangles are simplified into one outline.
            p = p.united(Polygon({{-0.13, -0.35}, {0, -1}, {0.13, -0.35}}));
            p = p.united(Polygon({{-0.8, -0.8}, {-0.68, -1.0}, {-0.56, -0.8}}));
            p = p.united(Polygon({{0.56, -0.8}, {0.68, -1.0}, {0.8, -0.8}}));
            return p;
        }
        case 17: {
            QPainterPath eye;
            eye.moveTo(-1, 0);
            eye.quadTo(0, -1.05, 1, 0);
            eye.quadTo(0, 1.05, -1, 0);
            // A lens shape with a hole cut in it and a smaller pupil put back inside the hole,
            // leaving a ring of background between them.
            return eye.subtracted(Circle({0, 0}, 0.4)).united(Circle({0, 0}, 0.22));
        }
        case 18: {
            QPainterPath p = Circle({0, 0}, 0.24);
            for (int k = 0; k < 3; ++k) {
                QPainterPath orbit;
                orbit.addEllipse(QPointF(0, 0), 0.95, 0.36);
                // Each orbit ellipse is turned 60 degrees further and made into a band 0.16 wide.
                p = p.united(Stroked(QTransform().rotate(60.0 * k).map(orbit), 0.16));
            }
            return p;
        }
        case 19: {
            QPainterPath ring;
            ring.addEllipse(QPointF(0, 0), 1.0, 0.34);
            // One ring tilted 20 degrees and made into a band round the central disc.
            const QPainterPath band = Stroked(QTransform().rotate(-20).map(ring), 0.17);
            return Circle({0, 0}, 0.55).united(band);
        }
        case 20: return Circle({0, -0.5}, 0.4).united(Circle({-0.52, 0.42}, 0.4)).united(Circle({0.52, 0.42}, 0.4));
        case 21: return Star(4, 1.0, 0.3);
        case 22: {
            QPainterPath p;
            p.moveTo(-0.62, 0.35);
            // The arc rect's centre is at y 0.35, and the sweep runs from the left point over the
            // top, so the dome sits above a flat base at 0.35.
            p.arcTo(QRectF(-0.62, -0.27, 1.24, 1.24), 180, -180);
            p.closeSubpath();
            p.addRect(QRectF(-1, 0.45, 2, 0.22));
            for (int k = 0; k < 5; ++k) {
                // Angles 210 to 330 degrees in 30-degree steps, all above the dome since their
                // sines are negative.
                const qreal a = kPi + kPi * (k + 1) / 6;
                const QPointF dir(std::cos(a), std::sin(a));
                p = p.united(Line(QPointF(0, 0.35) + dir * 0.8, QPointF(0, 0.35) + dir * 1.12, 0.16));
            }
            return p.simplified();
        }
        case 23: {
            const QPainterPath c =
                Polygon({{-0.95, 0.3}, {0, -0.45}, {0.95, 0.3}, {0.95, -0.1}, {0, -0.85}, {-0.95, -0.1}});
            // Two chevrons stacked 0.62 apart.
            return c.united(c.translated(0, 0.62));
        }
        case 24: return RegularPolygon(5, 0.95);
        case 25: {
            QPainterPath p = Circle({0, 0}, 0.68);
            for (int k = 0; k < 8; ++k) {
                QPainterPath tooth;
                tooth.addRect(QRectF(-0.15, -1.0, 0.3, 0.4));
                // Eight teeth 45 degrees apart round the disc, then the centre hole.
                p = p.united(QTransform().rotate(45.0 * k).map(tooth));
            }
            return p.subtracted(Circle({0, 0}, 0.3));
        }
        case 26: return Polygon({{-0.7, -0.95}, {0.7, -0.95}, {0.08, 0}, {0.7, 0.95}, {-0.7, 0.95}, {-0.08, 0}});
    }
    // Out-of-range emblem numbers get this circle.
    return Circle({0, 0}, 0.8);
}

void DrawEmblem(QPainter& p, int emblem, QPointF centre, qreal radius, const QColor& fill, const QColor& edge,
                qreal edgeWidth = 1.0) {
    // Maps the unit box onto the centre and radius: the point (1, 0) lands at centre.x + radius.
    const QPainterPath path =
        QTransform().translate(centre.x(), centre.y()).scale(radius, radius).map(EmblemPath(emblem));
    p.save();
    // The outline is stroked first and the fill painted over it, so only the outer half of the pen
    // shows; with edgeWidth 0 the emblem is only filled.
    if (edgeWidth > 0) {
        p.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// A lit-from-above fill for hulls and badges.
QLinearGradient BodyGradient(const QColor& base, qreal top, qreal bottom) {
    // Runs from the shape's top to its bottom: lighter at the top, the base colour at 45 %, darker
    // at the bottom.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.45, base);
    g.setColorAt(1, base.darker(170));
    return g;
}

// The dark edge colour used for every outline drawn from a scheme colour.
QColor Outline(const QColor& base) { return base.darker(260); }

// ---------------------------------------------------------------------------------------------
// Flags.

QImage Flag(int set) {
    const Scheme s = SchemeOf(set);
    QImage img = Blank(kFlagSize);
    QPainter p(&img);
    Smooth(p);
    // The cloth sits inset in the 48 by 32 image; everything is clipped to it until the frame.
    const QRectF cloth(1, 2, 46, 28);
    p.setClipRect(cloth);
    const QColor dark = Outline(s.primary);
    switch (s.family) {
        case 0: {  // colour field, white bar at the hoist, white emblem
            p.fillRect(cloth, s.primary);
            // A 9-pixel bar at the hoist with a 2-pixel darker seam beside it.
            p.fillRect(QRectF(1, 2, 9, 28), s.secondary);
            p.fillRect(QRectF(10, 2, 2, 28), s.primary.darker(130));
            DrawEmblem(p, s.emblem, {29.5, 16}, 10.5, s.secondary, dark, 1.4);
            break;
        }
        case 1: {  // deep colour, parted per bend, gold emblem and gold edge
            p.fillRect(cloth, s.primary);
            p.setPen(Qt::NoPen);
            p.setBrush(s.primary.lighter(140));
            // The lower-right triangle is painted lighter, parting the cloth along its diagonal.
            p.drawPolygon(QPolygonF({QPointF(47, 2), QPointF(47, 30), QPointF(1, 30)}));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(s.secondary, 2.4));
            // Inset by 1.2 so the outer edge of the 2.4-wide pen meets the cloth edge.
            p.drawRect(cloth.adjusted(1.2, 1.2, -1.2, -1.2));
            DrawEmblem(p, s.emblem, {24, 16}, 10.5, s.secondary, s.primary.darker(200), 1.6);
            break;
        }
        default: {  // light bands round a charcoal middle band with a light emblem
            p.fillRect(cloth, s.primary);
            p.fillRect(QRectF(1, 9, 46, 14), s.secondary);
            // A small emblem in the primary colour with no edge, on the dark middle band.
            DrawEmblem(p, s.emblem, {24, 16}, 6.3, s.primary, s.secondary, 0);
            p.fillRect(QRectF(1, 8.2, 46, 0.8), s.primary.darker(140));
            p.fillRect(QRectF(1, 23, 46, 0.8), s.primary.darker(140));
            break;
        }
    }
    // Cloth shading: a light fold across the middle, darker toward the fly.
    QLinearGradient fold(1, 0, 47, 0);
    // Painted over whatever the family drew, as a translucent overlay.
    fold.setColorAt(0, QColor(255, 255, 255, 40));
    fold.setColorAt(0.35, QColor(255, 255, 255, 0));
    fold.setColorAt(0.6, QColor(0, 0, 0, 10));
    fold.setColorAt(1, QColor(0, 0, 0, 45));
    p.fillRect(cloth, fold);
    p.setClipping(false);
    p.setPen(QPen(QColor(30, 30, 36), 1));
    p.setBrush(Qt::NoBrush);
    // Drawn after clipping ends, on half pixels so that the 1-pixel frame covers whole pixels,
    // from 0.5 to 47.5 across and 1.5 to 30.5 down.
    p.drawRect(QRectF(0.5, 1.5, 47, 29));
    return img;
}

// ---------------------------------------------------------------------------------------------
// Ships, seen from above, bow to the right.

void EngineGlow(QPainter& p, QPointF at, qreal r) {
    // White at the centre fading to transparent blue at r; drawn before the hull so the hull
    // covers part of it.
    QRadialGradient g(at, r);
    g.setColorAt(0, QColor(255, 255, 255, 255));
    g.setColorAt(0.3, QColor(140, 220, 255, 230));
    g.setColorAt(0.7, QColor(40, 120, 255, 90));
    g.setColorAt(1, QColor(40, 120, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

// The gradient spans the path's own box, so each part is lit top to bottom wherever it lies.
void Hull(QPainter& p, const QPainterPath& path, const QColor& base) {
    const QRectF box = path.boundingRect();
    p.setPen(QPen(Outline(base), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(BodyGradient(base, box.top(), box.bottom()));
    p.drawPath(path);
}

// A flat plate for trim parts, with a thin edge.
void Plate(QPainter& p, const QPainterPath& path, const QColor& colour, const QColor& edge) {
    p.setPen(QPen(edge, 0.9));
    p.setBrush(colour);
    p.drawPath(path);
}

void Canopy(QPainter& p, QPointF at, qreal rx, qreal ry) {
    // The gradient's centre is shifted up and left of the canopy, which puts the highlight there.
    QRadialGradient g(at + QPointF(-rx * 0.3, -ry * 0.4), std::max(rx, ry) * 1.4);
    g.setColorAt(0, QColor(235, 250, 255));
    g.setColorAt(0.5, QColor(110, 190, 235));
    g.setColorAt(1, QColor(25, 70, 120));
    p.setPen(QPen(QColor(15, 30, 50), 0.8));
    p.setBrush(g);
    p.drawEllipse(at, rx, ry);
}

// The owner's emblem on a roundel, so that it reads on any hull.
void Roundel(QPainter& p, const Scheme& s, QPointF at, qreal r) {
    // A secondary disc with the emblem inside at 72 % of its radius, so it shows on any hull
    // colour.
    p.setPen(QPen(Outline(s.primary), 0.9));
    p.setBrush(s.secondary);
    p.drawEllipse(at, r, r);
    DrawEmblem(p, s.emblem, at, r * 0.72, s.primary.darker(115), s.primary, 0);
}

QImage Ship(int type, int set) {
    const Scheme s = SchemeOf(set);
    QImage img = Blank(kUnitSize);
    QPainter p(&img);
    Smooth(p);
    const QColor trim = s.secondary;
    const QColor trimEdge = Outline(s.primary);
    // Types 0-6 each have a case; 7, and anything else, takes the default.
    switch (type) {
        case 0: {  // a contact whose type the scanners cannot make out
            // A faint dashed outer ring and a firmer inner one, both in the primary colour at
            // partial alpha.
            p.setPen(QPen(QColor(s.primary.red(), s.primary.green(), s.primary.blue(), 110), 1.2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(24, 24), 20, 20);
            p.setPen(QPen(QColor(s.primary.red(), s.primary.green(), s.primary.blue(), 160), 1.2));
            p.drawEllipse(QPointF(24, 24), 14.5, 14.5);
            QRadialGradient haze(QPointF(24, 24), 12);
            haze.setColorAt(0, s.primary.lighter(150));
            haze.setColorAt(0.7, s.primary);
            haze.setColorAt(1, QColor(s.primary.red(), s.primary.green(), s.primary.blue(), 0));
            p.setPen(Qt::NoPen);
            p.setBrush(haze);
            p.drawEllipse(QPointF(24, 24), 12, 12);
            Roundel(p, s, {24, 24}, 6.5);
            // the scanner's question
            QPainterPath q;
            q.moveTo(35, 7.5);
            q.cubicTo(35, 3.5, 42, 3.5, 42, 7.5);
            q.cubicTo(42, 10.5, 38.5, 10, 38.5, 13);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Outline(s.primary), 3.6, Qt::SolidLine, Qt::RoundCap));
            // Drawn twice, dark and wide then light and narrow, so the question mark has an
            // outline.
            p.drawPath(q);
            p.setPen(QPen(QColor(250, 250, 250), 2.0, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(q);
            p.setPen(QPen(Outline(s.primary), 0.9));
            p.setBrush(QColor(250, 250, 250));
            p.drawEllipse(QPointF(38.5, 16.8), 1.5, 1.5);
            break;
        }
        case 1: {  // Interplanetary Transport: a short tug with two side pods
            // Drawing order sets the layering: glow, pods and engine block first, then the hull
            // over them, then canopy and roundel on top.
            EngineGlow(p, {9, 24}, 5.5);
            QPainterPath body;
            body.moveTo(12, 17);
            body.lineTo(31, 17);
            body.cubicTo(38, 17, 41, 20, 41, 24);
            body.cubicTo(41, 28, 38, 31, 31, 31);
            body.lineTo(12, 31);
            body.closeSubpath();
            QPainterPath pods;
            pods.addRoundedRect(QRectF(15, 11.5, 13, 6), 2, 2);
            pods.addRoundedRect(QRectF(15, 30.5, 13, 6), 2, 2);
            Plate(p, pods, trim, trimEdge);
            p.setPen(QPen(Outline(s.primary), 1.0));
            p.setBrush(QColor(70, 74, 82));
            p.drawRect(QRectF(9, 19.5, 3.5, 9));
            Hull(p, body, s.primary);
            Canopy(p, {36, 24}, 3, 3.6);
            Roundel(p, s, {22.5, 24}, 5.2);
            break;
        }
        case 2: {  // Interstellar Transport: a long spine carrying three containers
            EngineGlow(p, {4, 19}, 5);
            EngineGlow(p, {4, 29}, 5);
            p.setPen(QPen(Outline(s.primary), 1.0));
            p.setBrush(QColor(80, 84, 92));
            p.drawRect(QRectF(4, 16, 4.5, 16));
            QPainterPath spine;
            spine.addRect(QRectF(7, 21.5, 33, 5));
            Hull(p, spine, s.primary.darker(120));
            // Three containers 9.3 apart from x 10, reaching x 36.6 along the spine.
            for (int k = 0; k < 3; ++k) {
                QPainterPath box;
                box.addRoundedRect(QRectF(10 + k * 9.3, 12.5, 8, 23), 1.5, 1.5);
                Hull(p, box, s.primary);
                p.fillRect(QRectF(10.8 + k * 9.3, 14, 6.4, 2.2), trim);
                p.fillRect(QRectF(10.8 + k * 9.3, 31.8, 6.4, 2.2), trim);
            }
            QPainterPath bow;
            bow.moveTo(38, 18);
            bow.cubicTo(45, 18, 47, 21, 47, 24);
            bow.cubicTo(47, 27, 45, 30, 38, 30);
            bow.closeSubpath();
            Hull(p, bow, s.primary);
            Canopy(p, {42.5, 24}, 2.4, 3.2);
            Roundel(p, s, {23.9, 24}, 4.3);
            break;
        }
        case 3: {  // Monitor: a round battle station with six gun mounts and no engines
            // Six mounts at 30, 90, 150 degrees and so on; their barrels run from radius 14 to
            // 22.5 and are drawn before the 15-radius disc, which hides their inner ends.
            for (int k = 0; k < 6; ++k) {
                const qreal a = k * kPi / 3 + kPi / 6;
                const QPointF dir(std::cos(a), std::sin(a));
                p.setPen(QPen(QColor(45, 48, 56), 3.2, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(QPointF(24, 24) + dir * 14, QPointF(24, 24) + dir * 22.5);
                p.setPen(QPen(trim, 1.6));
                p.setBrush(s.primary.darker(140));
                p.drawEllipse(QPointF(24, 24) + dir * 15.5, 3.6, 3.6);
            }
            QPainterPath disc = Circle({24, 24}, 15);
            Hull(p, disc, s.primary);
            p.setPen(QPen(trim, 2.0));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(24, 24), 11.5, 11.5);
            Roundel(p, s, {24, 24}, 7);
            break;
        }
        case 4: {  // Star Cruiser: a swept arrowhead
            EngineGlow(p, {6, 20.5}, 4.5);
            EngineGlow(p, {6, 27.5}, 4.5);
            // The bow point is at (46, 24), with swept wings reaching the top and bottom edges.
            const QPainterPath hull = Polygon({{46, 24},
                                               {30, 19},
                                               {15, 6},
                                               {9, 7.5},
                                               {14, 19},
                                               {7, 19.5},
                                               {7, 28.5},
                                               {14, 29},
                                               {9, 40.5},
                                               {15, 42},
                                               {30, 29}});
            Hull(p, hull, s.primary);
            p.setPen(Qt::NoPen);
            p.setBrush(trim);
            p.drawPath(Polygon({{15, 6}, {9, 7.5}, {11, 12}, {16.5, 9.5}}));
            p.drawPath(Polygon({{15, 42}, {9, 40.5}, {11, 36}, {16.5, 38.5}}));
            // A trim stripe along the centre line toward the bow.
            p.drawPath(Polygon({{42, 24}, {31, 21.6}, {26, 21.6}, {26, 26.4}, {31, 26.4}}));
            Canopy(p, {35, 24}, 3.2, 1.8);
            Roundel(p, s, {18, 24}, 4.6);
            break;
        }
        case 5: {  // Dreadnaught: a broad armoured wedge with turrets
            EngineGlow(p, {3, 16}, 4.2);
            EngineGlow(p, {3, 24}, 4.2);
            EngineGlow(p, {3, 32}, 4.2);
            const QPainterPath hull = Polygon({{47, 24}, {39, 13}, {9, 8}, {4, 12}, {4, 36}, {9, 40}, {39, 35}});
            Hull(p, hull, s.primary);
            p.setPen(Qt::NoPen);
            p.setBrush(trim);
            p.drawPath(Polygon({{4, 12}, {9, 8}, {11, 8.4}, {7.5, 12.5}, {7.5, 35.5}, {11, 39.6}, {9, 40}, {4, 36}}));
            QPainterPath bridge;
            bridge.addRoundedRect(QRectF(12, 17, 15, 14), 2, 2);
            Hull(p, bridge, s.primary.lighter(115));
            // Three turrets, each with a 6.5-pixel barrel pointing toward the bow.
            for (const QPointF t : {QPointF(33, 16.5), QPointF(33, 31.5), QPointF(39.5, 24)}) {
                p.setPen(QPen(QColor(40, 42, 50), 2.0, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(t, t + QPointF(6.5, 0));
                p.setPen(QPen(Outline(s.primary), 0.9));
                p.setBrush(s.primary.darker(150));
                p.drawEllipse(t, 3, 3);
            }
            Roundel(p, s, {19.5, 24}, 5);
            break;
        }
        case 6: {  // Star Liner: a long smooth hull with rows of lit windows
            EngineGlow(p, {4.5, 24}, 5);
            p.setPen(QPen(Outline(s.primary), 0.9));
            p.setBrush(trim);
            p.drawPath(Polygon({{9, 18}, {4, 10}, {8, 10}, {17, 18.5}}));
            p.drawPath(Polygon({{9, 30}, {4, 38}, {8, 38}, {17, 29.5}}));
            QPainterPath hull;
            hull.moveTo(5, 24);
            // Two mirrored curves make a smooth lens from the stern at x 5 to the bow at x 47.
            hull.cubicTo(6, 15.5, 32, 15, 47, 24);
            hull.cubicTo(32, 33, 6, 32.5, 5, 24);
            Hull(p, hull, s.primary);
            p.setPen(QPen(trim, 1.3));
            p.drawLine(QPointF(10, 24), QPointF(41, 24));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 236, 150));
            // Seven windows on each side, 3.4 apart from x 18.5.
            for (int k = 0; k < 7; ++k) {
                p.drawEllipse(QPointF(18.5 + k * 3.4, 21), 0.95, 0.95);
                p.drawEllipse(QPointF(18.5 + k * 3.4, 27), 0.95, 0.95);
            }
            Canopy(p, {42, 24}, 2.2, 1.6);
            Roundel(p, s, {12.5, 24}, 4.2);
            break;
        }
        default: {  // Factory Ship: a blocky works with processing domes and a crane
            EngineGlow(p, {5, 16}, 4.5);
            EngineGlow(p, {5, 32}, 4.5);
            QPainterPath hull;
            hull.addRoundedRect(QRectF(6, 11, 32, 26), 2, 2);
            // The bow block is united with the body so the hull has one outline.
            hull = hull.united(Polygon({{37, 14}, {44, 18}, {44, 30}, {37, 34}}));
            Hull(p, hull, s.primary);
            p.setPen(QPen(Outline(s.primary), 0.7));
            // Four panel seams across the rear half.
            for (int k = 0; k < 4; ++k) p.drawLine(QPointF(24 + k * 3.5, 12.5), QPointF(24 + k * 3.5, 35.5));
            for (const QPointF d : {QPointF(14, 17.5), QPointF(14, 30.5)}) {
                QRadialGradient g(d + QPointF(-1.5, -1.5), 6);
                g.setColorAt(0, trim.lighter(120));
                g.setColorAt(1, trim.darker(150));
                p.setPen(QPen(trimEdge, 0.9));
                p.setBrush(g);
                p.drawEllipse(d, 4.6, 4.6);
            }
            p.setPen(QPen(QColor(50, 52, 60), 2.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(33, 15), QPointF(45, 5));
            p.setPen(QPen(QColor(50, 52, 60), 1.2));
            p.drawLine(QPointF(45, 5), QPointF(45, 10));
            // Angles are in sixteenths of a degree: starting at 180 and sweeping 180, the lower
            // half of the circle makes the crane's hook.
            p.drawArc(QRectF(43.2, 9, 3.6, 3.6), 180 * 16, 180 * 16);
            Roundel(p, s, {29.5, 24}, 5);
            break;
        }
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Armies: a badge whose outline tells the kind, with the kind's sign and the owner's emblem.

QPainterPath BadgeOutline(int kind) {
    // Outlines in the 48 by 48 picture's own coordinates; kind 4, and anything above it, takes the
    // default.
    switch (kind) {
        case 0: {  // infantry: a heater shield
            QPainterPath p;
            p.moveTo(6, 5);
            p.lineTo(42, 5);
            p.lineTo(42, 22);
            p.cubicTo(42, 33, 33, 40, 24, 45);
            p.cubicTo(15, 40, 6, 33, 6, 22);
            p.closeSubpath();
            return p;
        }
        case 1: return Circle({24, 24}, 20.5);                                   // militia: a roundel
        case 2: return Polygon({{3, 7}, {45, 7}, {37, 24}, {45, 41}, {3, 41}});  // cavalry: a swallowtail pennant
        case 3: {                                                                // armour: a track-shaped plate
            QPainterPath p;
            p.addRoundedRect(QRectF(2.5, 6.5, 43, 35), 13, 13);
            return p;
        }
        default: {  // marines: a diamond with blunted points
            QPainterPath p = Polygon({{24, 1.5}, {46.5, 24}, {24, 46.5}, {1.5, 24}});
            QPainterPath box;
            box.addRect(QRectF(3, 3, 42, 42));
            // The diamond is cut by a square inset 3 pixels, which blunts all four points.
            return p.intersected(box);
        }
    }
}

QPainterPath KindSign(int kind) {
    switch (kind) {
        case 0: {  // crossed rifles
            QPainterPath p = Line({14, 9}, {31, 27}, 3.0).united(Line({34, 9}, {17, 27}, 3.0));
            p = p.united(Line({30, 26}, {33.5, 29.5}, 5.0, Qt::SquareCap))
                    .united(Line({18, 26}, {14.5, 29.5}, 5.0, Qt::SquareCap));
            return p;
        }
        case 1: {  // a pike with a pennon
            QPainterPath p = Line({24, 30}, {24, 10}, 2.6, Qt::FlatCap);
            p = p.united(Polygon({{21, 11}, {24, 3.5}, {27, 11}}));
            p = p.united(Polygon({{25, 12}, {34, 14.5}, {25, 18}}));
            p = p.united(Line({19, 27}, {29, 27}, 2.4));
            return p;
        }
        case 2: {  // the cavalry slash with a spur of speed lines
            QPainterPath p = Line({8, 35}, {30, 12}, 4.0, Qt::FlatCap);
            p = p.united(Line({8, 16}, {20, 16}, 2.0)).united(Line({6, 21}, {16, 21}, 2.0));
            return p;
        }
        case 3: {  // a tank
            QPainterPath track;
            track.addRoundedRect(QRectF(8.5, 25, 31, 8.5), 4.25, 4.25);
            // Five road wheels cut out of the track.
            for (int k = 0; k < 5; ++k) track = track.subtracted(Circle({13 + k * 5.5, 29.25}, 1.7));
            QPainterPath p = track.united(Polygon({{10.5, 24}, {37.5, 24}, {34, 19.5}, {14, 19.5}}));
            QPainterPath turret;
            turret.addRoundedRect(QRectF(17.5, 13.5, 12, 7), 3.2, 3.2);
            return p.united(turret).united(Line({28, 16}, {42, 16}, 2.3, Qt::FlatCap));
        }
        default: {  // an anchor
            QPainterPath p = Circle({24, 10.5}, 3.4).subtracted(Circle({24, 10.5}, 1.7));
            p = p.united(Line({24, 13.5}, {24, 33}, 2.6, Qt::FlatCap)).united(Line({17.5, 17.5}, {30.5, 17.5}, 2.4));
            QPainterPath arc;
            arc.moveTo(13.5, 25);
            arc.quadTo(15, 34.5, 24, 34.5);
            arc.quadTo(33, 34.5, 34.5, 25);
            p = p.united(Stroked(arc, 2.6, Qt::FlatCap));
            p = p.united(Polygon({{11.5, 27.5}, {13.5, 22}, {17, 26.5}}))
                    .united(Polygon({{36.5, 27.5}, {34.5, 22}, {31, 26.5}}));
            return p;
        }
    }
}

QImage Army(int kind, int set) {
    const Scheme s = SchemeOf(set);
    QImage img = Blank(kUnitSize);
    QPainter p(&img);
    Smooth(p);
    const QPainterPath badge = BadgeOutline(kind);
    const QRectF box = badge.boundingRect();
    // The badge is drawn twice: a dark 3.6 pen first, then the 2.0 secondary pen with the fill,
    // leaving a dark ring outside a light edge.
    p.setPen(QPen(QColor(20, 20, 26), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(badge);
    p.setPen(QPen(s.secondary, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(BodyGradient(s.primary, box.top(), box.bottom()));
    p.drawPath(badge);

    QPainterPath sign = KindSign(kind);
    // Each sign sits in the upper part of its badge; the emblem takes the lower part.
    const QPointF shift = kind == 2 ? QPointF(2, -1) : kind == 3 ? QPointF(0, -2) : QPointF(0, 0);
    // Only kinds 2 and 3 move their sign; the others stay where KindSign put it.
    sign.translate(shift);
    p.setPen(QPen(Outline(s.primary), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sign);
    p.setPen(Qt::NoPen);
    p.setBrush(s.secondary);
    // The sign is outlined, then filled over the outline, as DrawEmblem does.
    p.drawPath(sign);

    // Kind 2 puts the emblem at (34, 33), away from the middle; kinds 0 and 3 at (24, 36), the
    // rest slightly lower. Kind 3 also draws it smaller, at radius 4.2.
    const QPointF emblemAt = kind == 0   ? QPointF(24, 36)
                             : kind == 2 ? QPointF(34, 33)
                             : kind == 3 ? QPointF(24, 36)
                                         : QPointF(24, 36.5);
    const qreal emblemR = kind == 3 ? 4.2 : 5.0;
    DrawEmblem(p, s.emblem, emblemAt, emblemR, s.secondary, Outline(s.primary), 1.2);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Worlds: hostile (molten, red), barren (grey, cratered), fecund (oceans, land and cloud); the
// diameter grows with the size.

QImage World(int type, int size) {
    // Sizes 0-4 give radii from 10.5 to 30.5 in steps of 5; at size 4 the 34-pixel halo reaches
    // past the image edge at 32.
    static const std::array<qreal, 5> radius = {10.5, 15.5, 20.5, 25.5, 30.5};
    // size must be 0-4, as Parse guarantees for world names.
    const qreal r = radius[size];
    const QPointF c(32, 32);
    QImage img = Blank(kWorldSize);
    QPainter p(&img);
    Smooth(p);
    // The seed depends only on type and size, so each of the 15 worlds looks the same on every
    // run, and any two worlds of one type and size look alike.
    Rng rng(uint32_t(101 + type * 17 + size * 5));

    // Atmosphere halo.
    const QColor halo = type == 0 ? QColor(255, 110, 40) : type == 1 ? QColor(200, 200, 190) : QColor(110, 180, 255);
    {
        QRadialGradient g(c, r + 3.5);
        QColor in = halo, out = halo;
        in.setAlpha(type == 1 ? 40 : 120);
        out.setAlpha(0);
        // The halo starts just inside the disc edge: for r 20.5 the stop is at 20.5 / 24 - 0.02,
        // about 0.834.
        g.setColorAt(r / (r + 3.5) - 0.02, in);
        g.setColorAt(1, out);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r + 3.5, r + 3.5);
    }

    QPainterPath disc = Circle(c, r);
    p.save();
    // All surface detail is clipped to the disc; restore() after the shading lifts the clip for
    // the rim.
    p.setClipPath(disc);
    const QColor base = type == 0 ? QColor(120, 38, 22) : type == 1 ? QColor(150, 140, 126) : QColor(30, 96, 180);
    p.fillPath(disc, base);
    // Detail grows with area: r 20.5 gives int(10.5) + 3 = 13, r 10.5 gives 2 + 3 = 5.
    const int scale = int(r * r / 40) + 3;
    if (type == 0) {
        // dark crust plates split by glowing rifts
        for (int k = 0; k < scale + 4; ++k) {
            // scale + 4 crust plates of random place, size and shade.
            const QPointF at(c.x() + rng.range(-r, r), c.y() + rng.range(-r, r));
            const qreal pr = rng.range(r * 0.15, r * 0.45);
            p.setBrush(QColor(70 + int(rng.range(0, 40)), 22, 16));
            p.drawEllipse(at, pr, pr * rng.range(0.6, 1.0));
        }
        // 3 + 2 * size rifts, each a random walk of 3 to 5 steps, drawn as a wide faint glow under
        // a narrow bright core.
        for (int k = 0; k < 3 + size * 2; ++k) {
            QPainterPath rift;
            QPointF at(c.x() + rng.range(-r, r) * 0.8, c.y() + rng.range(-r, r) * 0.8);
            rift.moveTo(at);
            const int steps = 3 + int(rng.range(0, 3));
            for (int j = 0; j < steps; ++j) {
                at += QPointF(rng.range(-r, r) * 0.35, rng.range(-r, r) * 0.35);
                rift.lineTo(at);
            }
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 120, 30, 110), 2.6 + size * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(rift);
            p.setPen(QPen(QColor(255, 220, 90), 0.9 + size * 0.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(rift);
        }
        p.setPen(Qt::NoPen);
    } else if (type == 1) {
        // mottled dust with craters
        for (int k = 0; k < scale * 2; ++k) {
            // 2 * scale translucent blotches, each a little lighter or darker than the ground.
            const QPointF at(c.x() + rng.range(-r, r), c.y() + rng.range(-r, r));
            const qreal pr = rng.range(r * 0.1, r * 0.4);
            const int v = int(rng.range(-22, 18));
            p.setBrush(QColor(150 + v, 140 + v, 124 + v, 140));
            p.drawEllipse(at, pr, pr);
        }
        // Each crater is a dark rim, a light floor offset down and right, then a middle shade over
        // most of it, which leaves a lit lower edge.
        for (int k = 0; k < scale + 2; ++k) {
            const QPointF at(c.x() + rng.range(-r, r) * 0.9, c.y() + rng.range(-r, r) * 0.9);
            const qreal cr = rng.range(1.2, 2.0 + r * 0.16);
            p.setBrush(QColor(95, 88, 80));
            p.drawEllipse(at, cr, cr);
            p.setBrush(QColor(200, 192, 178));
            p.drawEllipse(at + QPointF(cr * 0.22, cr * 0.22), cr * 0.78, cr * 0.78);
            p.setBrush(QColor(118, 110, 100));
            p.drawEllipse(at + QPointF(cr * 0.12, cr * 0.12), cr * 0.72, cr * 0.72);
        }
    } else {
        // continents built from overlapping blobs, polar ice and cloud streaks
        for (int land = 0; land < 2 + size / 2; ++land) {
            // 2 + size / 2 continents (integer division: two at sizes 0-1, three at 2-3, four at
            // 4), each a walk of 5 + 2 * size blobs.
            QPointF at(c.x() + rng.range(-r, r) * 0.7, c.y() + rng.range(-r, r) * 0.6);
            for (int k = 0; k < 5 + size * 2; ++k) {
                at += QPointF(rng.range(-r, r) * 0.22, rng.range(-r, r) * 0.18);
                const qreal br = rng.range(r * 0.12, r * 0.3);
                const int g = int(rng.range(0, 40));
                p.setBrush(QColor(50 + g, 128 + g, 52 + g / 2));
                p.drawEllipse(at, br, br * rng.range(0.7, 1.0));
                // About three blobs in ten get a smaller desert patch.
                if (rng.unit() < 0.3) {
                    p.setBrush(QColor(150, 132, 80));
                    p.drawEllipse(at, br * 0.45, br * 0.35);
                }
            }
        }
        p.setBrush(QColor(240, 246, 255));
        // Ice caps centred on the poles; the clip cuts off the parts outside the disc.
        p.drawEllipse(QPointF(c.x(), c.y() - r * 1.02), r * 0.55, r * 0.2);
        p.drawEllipse(QPointF(c.x(), c.y() + r * 1.03), r * 0.45, r * 0.16);
        // 3 + size translucent cloud streaks.
        for (int k = 0; k < 3 + size; ++k) {
            const QPointF at(c.x() + rng.range(-r, r), c.y() + rng.range(-r, r) * 0.8);
            p.setBrush(QColor(255, 255, 255, 150));
            p.drawEllipse(at, rng.range(r * 0.25, r * 0.55), rng.range(1.2, 1.5 + r * 0.05));
        }
    }
    // Sunlight from the upper left, night toward the lower right.
    QRadialGradient light(c + QPointF(-r * 0.45, -r * 0.5), r * 1.9);
    light.setColorAt(0, QColor(255, 255, 255, 70));
    light.setColorAt(0.35, QColor(255, 255, 255, 0));
    light.setColorAt(0.7, QColor(0, 0, 0, 110));
    light.setColorAt(1, QColor(0, 0, 0, 230));
    // The shading goes over all surface detail.
    p.fillPath(disc, light);
    p.restore();
    p.setPen(QPen(halo.lighter(110), 0.8));
    p.setBrush(Qt::NoBrush);
    p.setOpacity(0.5);
    // A half-opaque rim arc from 70 to 180 degrees, along the upper left edge.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 70 * 16, 110 * 16);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Markers and decorations.

QImage ActMarker() {
    QImage img = Blank(kMarkerSize);
    QPainter p(&img);
    Smooth(p);
    QRadialGradient glow(QPointF(11, 12), 12);
    glow.setColorAt(0, QColor(255, 230, 80, 120));
    glow.setColorAt(1, QColor(255, 230, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(11, 12), 12, 12);
    // An arrowhead pointing right, with a notch at its back.
    const QPainterPath arrow = Polygon({{21, 12}, {6, 3.5}, {10, 12}, {6, 20.5}});
    QLinearGradient g(0, 3, 0, 21);
    g.setColorAt(0, QColor(255, 246, 160));
    g.setColorAt(0.5, QColor(255, 200, 20));
    g.setColorAt(1, QColor(210, 120, 0));
    p.setPen(QPen(QColor(70, 40, 0), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(arrow);
    return img;
}

QImage ForceFieldBadge() {
    QImage img = Blank(kBadgeSize);
    QPainter p(&img);
    Smooth(p);
    QPainterPath shield;
    shield.moveTo(16, 2);
    shield.cubicTo(21, 5, 25, 6, 29, 6);
    shield.cubicTo(29, 19, 24, 26, 16, 30.5);
    shield.cubicTo(8, 26, 3, 19, 3, 6);
    shield.cubicTo(7, 6, 11, 5, 16, 2);
    QLinearGradient g(0, 2, 0, 30);
    g.setColorAt(0, QColor(190, 245, 255, 150));
    g.setColorAt(1, QColor(40, 170, 255, 90));
    p.setPen(QPen(QColor(120, 225, 255), 1.8));
    p.setBrush(g);
    p.drawPath(shield);
    // After the outline, the shield clips the hexagon grid so it stays inside.
    p.setClipPath(shield);
    p.setPen(QPen(QColor(220, 250, 255, 170), 0.9));
    const QPainterPath hex = RegularPolygon(6, 4.2, 0);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 5; ++col) {
            // Odd columns sit half a cell lower, making a honeycomb.
            const QPointF at(3 + col * 6.3, 2 + row * 7.2 + (col % 2) * 3.6);
            p.setBrush(Qt::NoBrush);
            p.drawPath(hex.translated(at));
        }
    return img;
}

QImage IndustryBadge() {
    QImage img = Blank(kBadgeSize);
    QPainter p(&img);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 190, 196, 170));
    p.drawEllipse(QPointF(25.5, 5), 3.2, 2.6);
    p.drawEllipse(QPointF(28.5, 2.8), 2.4, 2.0);
    QPainterPath plant;
    plant.moveTo(2, 29);
    plant.lineTo(2, 15);
    plant.lineTo(8, 11);
    plant.lineTo(8, 15);
    plant.lineTo(14, 11);
    plant.lineTo(14, 15);
    plant.lineTo(20, 11);
    plant.lineTo(20, 15);
    plant.lineTo(22, 15);
    plant.lineTo(22, 7.5);
    plant.lineTo(27, 7.5);
    plant.lineTo(27, 29);
    plant.closeSubpath();
    QLinearGradient g(0, 7, 0, 29);
    g.setColorAt(0, QColor(170, 176, 186));
    g.setColorAt(1, QColor(84, 90, 102));
    p.setPen(QPen(QColor(30, 32, 40), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPath(plant);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 60));
    // Three lit windows along the low roof.
    for (int k = 0; k < 3; ++k) p.drawRect(QRectF(4.2 + k * 6, 19, 3, 3.2));
    p.setBrush(QColor(210, 90, 30));
    p.drawRect(QRectF(22, 9.5, 5, 1.6));
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(QRectF(11, 24, 5, 5));
    p.setPen(QPen(QColor(30, 32, 40), 1.2));
    p.drawLine(QPointF(0.5, 29.4), QPointF(31.5, 29.4));
    return img;
}

QImage JumpPoint() {
    QImage img = Blank(kJumpSize);
    QPainter p(&img);
    Smooth(p);
    const QPointF c(24, 24);
    QRadialGradient glow(c, 23);
    glow.setColorAt(0, QColor(255, 255, 255, 255));
    glow.setColorAt(0.12, QColor(200, 170, 255, 230));
    glow.setColorAt(0.45, QColor(110, 60, 200, 120));
    glow.setColorAt(1, QColor(40, 10, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 23, 23);
    for (int arm = 0; arm < 4; ++arm) {
        QPainterPath spiral;
        // 41 points per arm, turning 2.6 * pi while the radius grows from 3 to 21; y is squashed
        // to 0.82 so the spiral looks tilted. The four arms start a quarter turn apart.
        for (int k = 0; k <= 40; ++k) {
            const qreal t = k / 40.0;
            const qreal a = arm * kPi / 2 + t * 2.6 * kPi;
            const qreal rr = 3 + t * 18;
            const QPointF pt = c + QPointF(rr * std::cos(a), rr * std::sin(a) * 0.82);
            if (k == 0) spiral.moveTo(pt);
            else spiral.lineTo(pt);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 220, 255, 90), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(spiral);
        // A wide faint pen first, then a fine bright one along the same path.
        p.setPen(QPen(QColor(220, 245, 255, 220), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(spiral);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c, 2.4, 2.4);
    return img;
}

QImage Arrow(bool up) {
    QImage img = Blank(kMarkerSize);
    QPainter p(&img);
    Smooth(p);
    QLinearGradient button(0, 1, 0, 23);
    button.setColorAt(0, QColor(120, 200, 120));
    button.setColorAt(1, QColor(30, 110, 50));
    p.setPen(QPen(QColor(15, 60, 25), 1.2));
    p.setBrush(button);
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 5, 5);
    QPainterPath arrow = Polygon({{12, 5}, {19.5, 13}, {15, 13}, {15, 19}, {9, 19}, {9, 13}, {4.5, 13}});
    // The down arrow is the up arrow mirrored about y 12: each y becomes 24 - y.
    if (!up) arrow = QTransform().translate(0, 24).scale(1, -1).map(arrow);
    p.setPen(QPen(QColor(15, 60, 25), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(250, 252, 240));
    p.drawPath(arrow);
    return img;
}

// Stars scattered so that the picture tiles without a seam.
void Stars(QPainter& p, QSize area, int count, uint32_t seed, bool wrap) {
    // A fixed seed gives the same sky every time.
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        const QPointF at(rng.range(0, area.width()), rng.range(0, area.height()));
        const double m = rng.unit();
        // 85 % of the stars get radii from 0.45 to 0.875; the rest from 0.9 up to 2.1, e.g. m 0.95
        // gives 0.9 + 0.1 * 8 = 1.7.
        const qreal r = m < 0.85 ? 0.45 + m * 0.5 : 0.9 + (m - 0.85) * 8;
        const int tint = int(rng.range(0, 3));
        QColor colour = tint == 0 ? QColor(255, 244, 230) : tint == 1 ? QColor(210, 226, 255) : QColor(255, 255, 255);
        colour.setAlpha(int(110 + 145 * rng.unit()));
        // With wrap each star is drawn at nine offsets, in place and shifted by one width or
        // height each way, so one near an edge continues on the opposite edge and tiled copies
        // meet without a seam; without wrap it is drawn once.
        for (int dx = wrap ? -1 : 0; dx <= (wrap ? 1 : 0); ++dx)
            for (int dy = wrap ? -1 : 0; dy <= (wrap ? 1 : 0); ++dy) {
                const QPointF pos = at + QPointF(dx * area.width(), dy * area.height());
                // Only stars above radius 1.2 get a halo 2.6 times their radius.
                if (r > 1.2) {
                    QRadialGradient g(pos, r * 2.6);
                    QColor halo = colour;
                    halo.setAlpha(70);
                    g.setColorAt(0, halo);
                    g.setColorAt(1, QColor(halo.red(), halo.green(), halo.blue(), 0));
                    p.setPen(Qt::NoPen);
                    p.setBrush(g);
                    p.drawEllipse(pos, r * 2.6, r * 2.6);
                }
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawEllipse(pos, r * 0.6, r * 0.6);
            }
    }
}

QImage StarTile() {
    // An opaque dark background, unlike Blank's transparent one.
    QImage img(kStarTileSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(6, 8, 20));
    QPainter p(&img);
    Smooth(p);
    // Seed 7 and wrapping, so the tile is the same on every run and repeats seamlessly.
    Stars(p, kStarTileSize, 170, 7, true);
    return img;
}

void Nebula(QPainter& p, QPointF at, qreal r, QColor colour, int alpha) {
    // Alpha falls from the given value to a third at half the radius, then to 0 at the edge.
    QRadialGradient g(at, r);
    colour.setAlpha(alpha);
    g.setColorAt(0, colour);
    colour.setAlpha(alpha / 3);
    g.setColorAt(0.5, colour);
    colour.setAlpha(0);
    g.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

QImage Logo() {
    // No fill is needed: the sky gradient covers every pixel next.
    QImage img(kLogoSize, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    Smooth(p);
    QLinearGradient sky(0, 0, 0, kLogoSize.height());
    sky.setColorAt(0, QColor(10, 12, 36));
    sky.setColorAt(0.55, QColor(5, 6, 20));
    sky.setColorAt(1, QColor(2, 3, 10));
    p.fillRect(img.rect(), sky);

    Rng rng(42);
    // 26 clouds spread along an arch from x 40 to 460, peaking 70 above y 150 in the middle; every
    // third takes the first colour.
    for (int k = 0; k < 26; ++k) {
        const qreal t = k / 25.0;
        const QPointF at(40 + t * 420 + rng.range(-30, 30), 150 - std::sin(t * kPi) * 70 + rng.range(-35, 35));
        Nebula(p, at, rng.range(40, 90), k % 3 == 0 ? QColor(60, 160, 210) : QColor(130, 60, 200),
               int(rng.range(22, 44)));
    }
    Nebula(p, {372, 64}, 130, QColor(210, 70, 150), 40);
    Nebula(p, {96, 60}, 90, QColor(70, 110, 220), 34);
    Stars(p, kLogoSize, 520, 1234, false);

    // A large world rising at the lower right, lit from the upper left.
    const QPointF wc(470, 420);
    // The world's centre lies below and right of the 480 by 300 image, so only its upper left part
    // shows.
    const qreal wr = 230;
    QRadialGradient rim(wc, wr + 16);
    // The rim glow starts just inside the disc edge.
    rim.setColorAt(wr / (wr + 16) - 0.01, QColor(90, 170, 255, 140));
    rim.setColorAt(1, QColor(90, 170, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(wc, wr + 16, wr + 16);
    QRadialGradient body(wc + QPointF(-wr * 0.55, -wr * 0.6), wr * 1.5);
    body.setColorAt(0, QColor(70, 120, 190));
    body.setColorAt(0.35, QColor(24, 52, 100));
    body.setColorAt(0.7, QColor(6, 12, 30));
    body.setColorAt(1, QColor(2, 3, 10));
    p.setBrush(body);
    p.drawEllipse(wc, wr, wr);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(160, 215, 255, 200), 1.6));
    // The lit limb from 95 to 170 degrees, on the side the light comes from.
    p.drawArc(QRectF(wc.x() - wr, wc.y() - wr, 2 * wr, 2 * wr), 95 * 16, 75 * 16);

    // A small moon.
    QRadialGradient moon(QPointF(86, 232), 12);
    // The gradient centre sits up and left of the moon's disc, which puts the highlight there.
    moon.setColorAt(0, QColor(220, 214, 200));
    moon.setColorAt(0.6, QColor(120, 112, 104));
    moon.setColorAt(1, QColor(30, 28, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(moon);
    p.drawEllipse(QPointF(90, 236), 9, 9);

    // The title.
    QFont font(QStringLiteral("URW Gothic"));
    // If the named font is missing, the style hint lets Qt pick a sans-serif in its place.
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(84);
    font.setLetterSpacing(QFont::PercentageSpacing, 106);
    const QString word = QStringLiteral("Corvane");
    QPainterPath text;
    text.addText(0, 0, font, word);
    const QRectF tb = text.boundingRect();
    // The word is centred across the image with its middle at y 112.
    text.translate(kLogoSize.width() / 2.0 - tb.center().x(), 112 - tb.center().y());
    const QRectF at = text.boundingRect();
    // Four faint glow strokes, widest first (10, 7.5, 5, 2.5 pixels), which add up to a soft glow
    // round the letters.
    for (int k = 4; k >= 1; --k) {
        p.setPen(QPen(QColor(90, 160, 255, 12), k * 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
    }
    QLinearGradient metal(0, at.top(), 0, at.bottom());
    metal.setColorAt(0, QColor(255, 255, 255));
    metal.setColorAt(0.48, QColor(200, 214, 235));
    metal.setColorAt(0.52, QColor(130, 150, 185));
    metal.setColorAt(1, QColor(228, 236, 250));
    p.setPen(QPen(QColor(20, 30, 70), 1.2));
    p.setBrush(metal);
    p.drawPath(text);

    // A thin horizon line with a flare under the title.
    QLinearGradient line(at.left(), 0, at.right(), 0);
    line.setColorAt(0, QColor(120, 190, 255, 0));
    line.setColorAt(0.5, QColor(170, 220, 255, 220));
    line.setColorAt(1, QColor(120, 190, 255, 0));
    p.setPen(QPen(QBrush(line), 1.4));
    p.drawLine(QPointF(at.left(), at.bottom() + 14), QPointF(at.right(), at.bottom() + 14));
    Nebula(p, {kLogoSize.width() / 2.0, at.bottom() + 14}, 14, QColor(220, 240, 255), 150);
    return img;
}

// Unknown gives a null image; both callers handle unknown names before coming here.
QImage Render(const Parsed& what) {
    switch (what.kind) {
        case Kind::Flag: return Flag(what.b);
        case Kind::Ship: return Ship(what.a, what.b);
        case Kind::Army: return Army(what.a, what.b);
        case Kind::World: return World(what.a, what.b);
        case Kind::Act: return ActMarker();
        case Kind::ForceField: return ForceFieldBadge();
        case Kind::Industry: return IndustryBadge();
        case Kind::Jump: return JumpPoint();
        case Kind::Logo: return Logo();
        case Kind::StarTile: return StarTile();
        case Kind::ArrowUp: return Arrow(true);
        case Kind::ArrowDown: return Arrow(false);
        case Kind::Unknown: break;
    }
    return {};
}

// For example "?48x32". No normalized name can collide with it, since normalized() uppercases
// everything and this key has a lowercase x.
QString NeutralKey(QSize size) { return QStringLiteral("?%1x%2").arg(size.width()).arg(size.height()); }

}  // namespace

// ---------------------------------------------------------------------------------------------

Pictures& Pictures::shared() {
    // Made once on first use and never deleted; the post routine empties its cache when the Qt
    // application object is destroyed.
    static Pictures* instance = [] {
        auto* p = new Pictures;
        // Pixmaps must go before the GUI does.
        qAddPostRoutine([] { Pictures::shared().clear(); });
        return p;
    }();
    return *instance;
}

// So " s03 " and "S03" are the same name.
QString Pictures::normalized(const QString& name) { return name.trimmed().toUpper(); }

// Judged only by whether the name parses; nothing is drawn.
bool Pictures::exists(const QString& name) { return Parse(normalized(name)).kind != Kind::Unknown; }

// The size the name's picture has, or would have, without drawing it.
QSize Pictures::sizeOf(const QString& name) { return GuessSize(normalized(name)); }

// Every name that parses: kSets flags, 8 * kSets ships, 5 * kSets armies, 15 worlds and the 8
// single words; with kSets at 27 that is 27 + 216 + 135 + 15 + 8 = 401.
QStringList Pictures::allNames() {
    QStringList names;
    // Two digits, zero-padded: 5 becomes "05".
    auto nn = [](int set) { return QStringLiteral("%1").arg(set, 2, 10, QLatin1Char('0')); };
    for (int set = 1; set <= kSets; ++set) names << QStringLiteral("F") + nn(set);
    for (int type = 0; type <= 7; ++type)
        for (int set = 1; set <= kSets; ++set) names << QStringLiteral("S%1").arg(type) + nn(set);
    for (char kind = 'A'; kind <= 'E'; ++kind)
        for (int set = 1; set <= kSets; ++set) names << QString(QLatin1Char(kind)) + nn(set);
    for (int type = 0; type <= 2; ++type)
        for (int size = 0; size <= 4; ++size) names << QStringLiteral("W%1%2").arg(type).arg(size);
    names << QStringLiteral("ACT") << QStringLiteral("FF") << QStringLiteral("IND") << QStringLiteral("JUMP")
          << QStringLiteral("LOGO") << QStringLiteral("STARBG") << QStringLiteral("0ARROWUP")
          << QStringLiteral("0ARROWDOWN");
    return names;
}

// Works at any size, since every measure is taken from the box.
QImage Pictures::neutral(QSize size) {
    QImage img = Blank(size);
    QPainter p(&img);
    Smooth(p);
    const QRectF box = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    QLinearGradient g(0, box.top(), 0, box.bottom());
    g.setColorAt(0, QColor(196, 198, 202));
    g.setColorAt(1, QColor(140, 142, 148));
    p.setPen(QPen(QColor(92, 94, 100), 1.2));
    p.setBrush(g);
    // The corner radius is 16 % of the shorter side.
    const qreal corner = std::min(box.width(), box.height()) * 0.16;
    p.drawRoundedRect(box, corner, corner);
    // A question mark drawn with strokes, so it needs no font.
    const qreal h = std::min(box.width(), box.height()) * 0.62;
    const QPointF c = box.center();
    // The stroke is 13 % of the mark's height, but never under 1.5 pixels.
    const qreal w = std::max(1.5, h * 0.13);
    QPainterPath q;
    q.moveTo(c.x() - h * 0.24, c.y() - h * 0.22);
    q.cubicTo(c.x() - h * 0.24, c.y() - h * 0.56, c.x() + h * 0.26, c.y() - h * 0.56, c.x() + h * 0.26,
              c.y() - h * 0.22);
    q.cubicTo(c.x() + h * 0.26, c.y() - h * 0.02, c.x(), c.y() - h * 0.02, c.x(), c.y() + h * 0.2);
    p.setPen(QPen(QColor(250, 250, 250), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    // The dot below the hook.
    p.drawEllipse(QPointF(c.x(), c.y() + h * 0.42), w * 0.75, w * 0.75);
    return img;
}

// Draws afresh on every call, without reading or filling the cache.
QImage Pictures::render(const QString& name) {
    const QString key = normalized(name);
    const Parsed what = Parse(key);
    // Unknown names get the placeholder at the size their first letter suggests.
    if (what.kind == Kind::Unknown) return neutral(GuessSize(key));
    return Render(what);
}

QPixmap Pictures::get(const QString& name) {
    const QString key = normalized(name);
    const Parsed what = Parse(key);
    // Unknown names share one neutral picture per size and add nothing else to the cache.
    const QString cacheKey = what.kind == Kind::Unknown ? NeutralKey(GuessSize(key)) : key;
    // A hit returns the stored pixmap without drawing.
    if (auto it = cache_.constFind(cacheKey); it != cache_.constEnd()) return *it;
    const QImage img = what.kind == Kind::Unknown ? neutral(GuessSize(key)) : Render(what);
    const QPixmap pixmap = QPixmap::fromImage(img);
    // Stored under cacheKey, so every unknown name of one size shares a single entry.
    cache_.insert(cacheKey, pixmap);
    return pixmap;
}

// The shared cache's get for core strings; ListModel draws its row icons through it.
QPixmap Picture(const std::string& name) { return Pictures::shared().get(name); }

}  // namespace corvane
