// The trigger pairs' own circle test must answer exactly as Box2D's general overlap test, which
// the contacts' outcomes were made with: checked at and around every edge of that answer.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/physics/detail/World.h"

namespace dusk::test {
namespace {

struct Circle {
    b2CircleShape shape;
    b2Transform at;
};

Circle MakeCircle(float x, float y, float angle, b2Vec2 local, float radius) {
    Circle c;
    c.shape.m_p = local;
    c.shape.m_radius = radius;
    c.at.Set({x, y}, angle);
    return c;
}

// Both tests on one pair; returns Box2D's answer, so callers can see both answers occur.
bool ExpectSameAnswer(const Circle& a, const Circle& b) {
    const bool box2d = b2TestOverlap(&a.shape, 0, &b.shape, 0, a.at, b.at);
    const bool direct = engine::physics_detail::CirclesTouch(a.shape, a.at, b.shape, b.at);
    EXPECT_EQ(direct, box2d) << "a at (" << a.at.p.x << ", " << a.at.p.y << ") r "
                             << a.shape.m_radius << ", b at (" << b.at.p.x << ", " << b.at.p.y
                             << ") r " << b.shape.m_radius;
    return box2d;
}

struct EdgeCase {
    const char* name;
    float ax, ay, angleA;
    b2Vec2 localA;
    float radiusA;
    float angleB;
    b2Vec2 localB;
    float radiusB;
    b2Vec2 dir;  // from a's centre towards b's
    float gap;   // b's centre is placed this far beyond the sum of the radii
};

// Each case puts b's body where the centres are `gap` beyond the touching distance, then walks
// its x coordinate 300 representable steps either way, through the edge of the answer.
TEST(CirclesTouch, AnswersAsBox2DAroundEveryEdge) {
    const float eps = std::numeric_limits<float>::epsilon();
    const EdgeCase cases[] = {
        {"at the origin, touching", 0, 0, 0, {0, 0}, 0.5f, 0, {0, 0}, 0.5f, {1, 0}, 0},
        {"at the closeness limit", 0, 0, 0, {0, 0}, 0.5f, 0, {0, 0}, 0.5f, {1, 0}, 10 * eps},
        {"turned bodies with offsets",
         3.25f,
         -1.5f,
         0.7f,
         {0.3f, -0.2f},
         1.0f,
         -2.1f,
         {-0.15f, 0.4f},
         0.35f,
         {0.6f, 0.8f},
         0},
        {"far from the origin", 1000.5f, -250.25f, 0, {0, 0}, 1.0f, 3.0f, {0, 0}, 1.0f, {1, 0}, 0},
        {"smallest radii", 2, 2, 0, {0, 0}, 1e-4f, 0, {0, 0}, 1e-4f, {0, 1}, 0},
        {"zero radii at the closeness limit",
         0.5f,
         0,
         0,
         {0, 0},
         0,
         0,
         {0, 0},
         0,
         {1, 0},
         10 * eps},
        {"ranges of battle size",
         -12.75f,
         6.5f,
         0,
         {0, 0.25f},
         2.5f,
         0,
         {0, 0.25f},
         0.45f,
         {-1, 0},
         0},
        {"diagonal", 5.1f, 5.1f, 0, {0, 0}, 0.75f, 0, {0, 0}, 0.75f, {0.70710678f, 0.70710678f}, 0},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Circle a = MakeCircle(c.ax, c.ay, c.angleA, c.localA, c.radiusA);
        const b2Vec2 centreA = b2Mul(a.at, c.localA);
        const float reach = c.radiusA + c.radiusB + c.gap;
        // b's body sits where its shape's centre lands at the chosen distance.
        b2Rot qb(c.angleB);
        const b2Vec2 centreB = centreA + reach * c.dir;
        const b2Vec2 bodyB = centreB - b2Mul(qb, c.localB);
        int overlaps = 0, apart = 0;
        float x = bodyB.x;
        for (int i = 0; i < 300; ++i) x = std::nextafter(x, -std::numeric_limits<float>::max());
        for (int i = 0; i <= 600; ++i, x = std::nextafter(x, std::numeric_limits<float>::max())) {
            const Circle b = MakeCircle(x, bodyB.y, c.angleB, c.localB, c.radiusB);
            (ExpectSameAnswer(a, b) ? overlaps : apart) += 1;
            if (testing::Test::HasFailure()) return;
        }
        // The walk crossed the edge: both answers came up.
        if (c.dir.x != 0) {
            EXPECT_GT(overlaps, 0);
            EXPECT_GT(apart, 0);
        }
    }
}

TEST(CirclesTouch, AnswersAsBox2DOnOddPlaces) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Odd {
        const char* name;
        float bx, by, radiusB;
    };
    const Odd odds[] = {
        {"same centre", 0, 0, 0.5f},
        {"same centre, no radii", 0, 0, 0},
        {"NaN place", nan, 0, 0.5f},
        {"infinite place", inf, 0, 0.5f},
        {"NaN radius", 2, 0, nan},
        {"infinite radius", 5, 0, inf},
        {"negative radius", 0.5f, 0, -0.25f},
        {"apart by the smallest float", 1e-45f, 0, 0},
    };
    for (const Odd& o : odds) {
        SCOPED_TRACE(o.name);
        const float radiusA = o.radiusB == 0 ? 0 : 0.5f;
        ExpectSameAnswer(MakeCircle(0, 0, 0, {0, 0}, radiusA),
                         MakeCircle(o.bx, o.by, 0, {0, 0}, o.radiusB));
    }
}

// Random pairs near touching, with turned bodies and offsets, as a battle makes them.
TEST(CirclesTouch, AnswersAsBox2DOnRandomNearTouchingPairs) {
    std::mt19937 rng(20250101);
    std::uniform_real_distribution<float> place(-60, 60), turn(-7, 7), local(-0.5f, 0.5f),
        radius(0, 3), unit(-1, 1), jitter(-2e-5f, 2e-5f);
    int overlaps = 0, apart = 0;
    for (int i = 0; i < 50000; ++i) {
        const Circle a =
            MakeCircle(place(rng), place(rng), turn(rng), {local(rng), local(rng)}, radius(rng));
        const float radiusB = radius(rng);
        b2Vec2 dir(unit(rng), unit(rng));
        if (dir.Normalize() == 0) dir = {1, 0};
        const b2Vec2 centre =
            b2Mul(a.at, a.shape.m_p) + (a.shape.m_radius + radiusB + jitter(rng)) * dir;
        const float angleB = turn(rng);
        const b2Vec2 localB(local(rng), local(rng));
        const b2Vec2 body = centre - b2Mul(b2Rot(angleB), localB);
        (ExpectSameAnswer(a, MakeCircle(body.x, body.y, angleB, localB, radiusB)) ? overlaps
                                                                                  : apart) += 1;
        if (testing::Test::HasFailure()) return;
    }
    EXPECT_GT(overlaps, 1000);
    EXPECT_GT(apart, 1000);
}

// The box-and-circle shortcut only answers where it is sure, and then as Box2D does: random
// boxes (turned, off centre, with and without a skin) and circles inside, across the sides
// and corners, and far out.
TEST(PolygonCircleClearly, AnswersAsBox2DWhereItAnswers) {
    std::mt19937 rng(20250102);
    std::uniform_real_distribution<float> place(-80, 80), turn(-7, 7), half(0.05f, 12),
        local(-1, 1), radius(0.0001f, 3), unit(-1, 1), across(-1.5f, 1.5f), near(-0.01f, 0.01f);
    int inside = 0, apart = 0, unsure = 0;
    for (int i = 0; i < 40000; ++i) {
        b2PolygonShape box;
        const float hx = half(rng), hy = half(rng);
        box.SetAsBox(hx, hy, {local(rng), local(rng)}, turn(rng));
        if (i % 2 == 0) box.m_radius = 0;  // as a trigger box is built
        b2Transform xa;
        xa.Set({place(rng), place(rng)}, turn(rng));
        b2CircleShape circle;
        circle.m_radius = radius(rng);
        circle.m_p = {local(rng), local(rng)};
        // A point of the box's frame: anywhere around it, or just off a side or a corner.
        b2Vec2 at(across(rng) * hx, across(rng) * hy);
        if (i % 3 == 0) {
            const float edge = hx + box.m_radius + circle.m_radius + near(rng);
            at = {i % 2 ? edge : -edge, at.y};
        } else if (i % 3 == 1) {
            at = {(hx + near(rng)) * (unit(rng) < 0 ? -1.0f : 1.0f),
                  (hy + near(rng)) * (unit(rng) < 0 ? -1.0f : 1.0f)};
        }
        const b2Vec2 centre = b2Mul(xa, at + box.m_centroid);
        b2Transform xb;
        const float angleB = turn(rng);
        xb.Set(centre - b2Mul(b2Rot(angleB), circle.m_p), angleB);
        const int clear = engine::physics_detail::PolygonCircleClearly(box, xa, circle, xb);
        const bool box2d = b2TestOverlap(&box, 0, &circle, 0, xa, xb);
        if (clear < 0) {
            ++unsure;
            continue;
        }
        EXPECT_EQ(clear == 1, box2d) << "case " << i;
        if (testing::Test::HasFailure()) return;
        (clear == 1 ? inside : apart) += 1;
    }
    EXPECT_GT(inside, 5000);
    EXPECT_GT(apart, 5000);
    EXPECT_GT(unsure, 300);  // the edges were visited
}

TEST(PolygonCircleClearly, LeavesOddPlacesToTheGeneralTest) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    for (b2Vec2 p : {b2Vec2(nan, 0), b2Vec2(0, inf), b2Vec2(-inf, nan)}) {
        b2Transform xa, xb;
        xa.SetIdentity();
        xb.Set(p, 0);
        EXPECT_EQ(engine::physics_detail::PolygonCircleClearly(box, xa, circle, xb), -1);
    }
}

}  // namespace
}  // namespace dusk::test
