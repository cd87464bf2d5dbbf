/*
 * Composes transforms with a host, takes them back out, maps points into local space and fills
 * transforms from an element's players. Combine and MakeRelative both rewrite the transform they
 * are called on, and its inherit flags and scale factor decide how much of the host takes part, so
 * a round trip needs the same host and the same flags in both calls. FromProperties reads the
 * current key values and builds the change mask anew. Cases worked out by hand are compared
 * exactly; round trips and the inverted map get a tolerance of 1e-4 for rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/InterfaceTable.h"
#include "framework/core/PropertiesTransform.h"
#include "framework/core/Transform.h"

namespace QX {
namespace {

// Fields not named here keep the defaults of CTransform. The expected values below count on a
// default scale of 1 and no rotation.
CTransform Place(float x, float y, int layer = 0, float opacity = 1.0f) {
    CTransform t;
    t.position = {x, y};
    t.layer = layer;
    t.opacity = opacity;
    return t;
}

// A host turned by a quarter, with the exact sine and cosine.
CTransform QuarterTurnAt(float x, float y) {
    CTransform t = Place(x, y);
    t.angle = 1.5707964f;
    // Set by hand because the sine and cosine of a float angle need not come out as exactly 1 and
    // 0, and the Combine cases are compared with no tolerance.
    t.sine = 1.0f;
    t.cosine = 0.0f;
    return t;
}

// With the default tolerance of 0 the float checks demand equality. Layer and mask are compared
// exactly whatever the tolerance; the inherit flags and the scale factor are not compared at all.
void ExpectSame(const CTransform& actual, const CTransform& expected, float tolerance = 0.0f) {
    EXPECT_NEAR(actual.position.x, expected.position.x, tolerance);
    EXPECT_NEAR(actual.position.y, expected.position.y, tolerance);
    EXPECT_EQ(actual.layer, expected.layer);
    EXPECT_NEAR(actual.angle, expected.angle, tolerance);
    EXPECT_NEAR(actual.sine, expected.sine, tolerance);
    EXPECT_NEAR(actual.cosine, expected.cosine, tolerance);
    EXPECT_NEAR(actual.opacity, expected.opacity, tolerance);
    EXPECT_NEAR(actual.scale.x, expected.scale.x, tolerance);
    EXPECT_NEAR(actual.scale.y, expected.scale.y, tolerance);
    EXPECT_EQ(actual.changeMask, expected.changeMask);
}

TEST(TransformTest, CombinePlacesRelativeToTheHost) {
    struct Case {
        const char* what;
        CTransform self;
        CTransform host;
        CTransform expect;
    };
    // The host scales the offset before adding it: 100 + 10 * 2 = 120. The scales multiply, 1 * 2
    // = 2.
    CTransform scaledHost = Place(100, 100);
    scaledHost.scale = {2, 2};
    CTransform doubled = Place(120, 100);
    doubled.scale = {2, 2};

    // The offset (10, 0) is turned onto the y axis: x = 100 + 0 * 10 = 100 and y = 100 + 1 * 10 =
    // 110.
    CTransform turned = Place(100, 110);
    turned.angle = 1.5707964f;
    turned.sine = 1.0f;
    turned.cosine = 0.0f;

    CTransform fixedSelf = Place(10, 0);
    fixedSelf.inheritPosition = false;
    CTransform fixedExpect = fixedSelf;
    // The flags work separately: the position stays at (10, 0), yet the host's scale still
    // arrives.
    fixedExpect.scale = {2, 2};

    // Half of the host's scale of 3 reaches the scale; the position follows
    // the host's own scale.
    CTransform halfSelf = Place(10, 0);
    halfSelf.scaleFactor = 0.5f;
    CTransform tripleHost = Place(100, 100);
    tripleHost.scale = {3, 3};
    CTransform halfExpect = halfSelf;
    // The position takes the full host scale, 100 + 10 * 3 = 130, while the scale takes the damped
    // one, 1 + (3 - 1) * 0.5 = 2.
    halfExpect.position = {130, 100};
    halfExpect.scale = {2, 2};

    CTransform noScaleSelf = Place(10, 0);
    noScaleSelf.inheritScale = false;
    CTransform noScaleExpect = noScaleSelf;
    // Without the host's scale the offset is not stretched either: 100 + 10 = 110, where an
    // inheriting transform would land on 120.
    noScaleExpect.position = {110, 100};

    CTransform layered = Place(10, 0, 3, 0.5f);
    layered.changeMask = CTransform::kChangeLayer;
    CTransform layeredHost = Place(0, 0, 4, 0.5f);
    layeredHost.changeMask = CTransform::kChangeOpacity;
    // Layers add (3 + 4 = 7), opacities multiply (0.5 * 0.5 = 0.25) and the change bits of both
    // sides are joined.
    CTransform layeredExpect = Place(10, 0, 7, 0.25f);
    layeredExpect.changeMask = CTransform::kChangeLayer | CTransform::kChangeOpacity;

    CTransform noTurnSelf = Place(10, 0);
    noTurnSelf.inheritRotation = false;
    CTransform noTurnExpect = noTurnSelf;
    // The offset is not turned when rotation is not inherited, so it stays along x instead of
    // ending at (100, 110).
    noTurnExpect.position = {110, 100};

    const Case kCases[] = {
        {"quarter turn", Place(10, 0), QuarterTurnAt(100, 100), turned},
        {"host scale 2", Place(10, 0), scaledHost, doubled},
        {"position not inherited", fixedSelf, scaledHost, fixedExpect},
        {"scale factor", halfSelf, tripleHost, halfExpect},
        {"scale not inherited", noScaleSelf, scaledHost, noScaleExpect},
        {"rotation not inherited", noTurnSelf, QuarterTurnAt(100, 100), noTurnExpect},
        {"layer, opacity and mask", layered, layeredHost, layeredExpect},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CTransform t = c.self;
        t.Combine(c.host);
        ExpectSame(t, c.expect);
    }
}

TEST(TransformTest, MakeRelativeThenCombineGivesTheTransformBack) {
    CTransform absolute = Place(37, -12, 5, 0.8f);
    absolute.SetAngle(0.3f);
    absolute.scale = {1.5f, 3.0f};

    CTransform general = Place(100, 100, 3, 0.5f);
    general.SetAngle(0.7f);
    general.scale = {2.0f, 0.5f};
    CTransform negative = Place(-40, 25, -2, 2.0f);
    negative.SetAngle(-2.5f);
    negative.scale = {-3.0f, 4.0f};
    // No host here has a zero scale or opacity, since those cannot be undone. Even with a factor
    // of 0.5 the scale of -3 damps to 1 + (-3 - 1) * 0.5 = -1; a host scale of -1 would damp to 0
    // and break the round trip.
    const CTransform hosts[] = {CTransform{}, QuarterTurnAt(100, 100), general, negative};
    const float factors[] = {1.0f, 0.5f};

    for (const CTransform& host : hosts) {
        // The three bits of the counter run through all eight combinations of the inherit flags.
        for (int flags = 0; flags < 8; ++flags) {
            for (float factor : factors) {
                SCOPED_TRACE(testing::Message() << "host (" << host.position.x << ", " << host.position.y
                                                << ") flags " << flags << " factor " << factor);
                CTransform t = absolute;
                t.inheritPosition = flags & 1;
                t.inheritRotation = flags & 2;
                t.inheritScale = flags & 4;
                t.scaleFactor = factor;
                // Copied after the flags are set and before MakeRelative rewrites the transform.
                CTransform expect = t;
                t.MakeRelative(host);
                t.Combine(host);
                ExpectSame(t, expect, 1e-4f);
            }
        }
    }
}

TEST(TransformTest, MakeRelativeKeepsWhatAFlatHostCannotInvert) {
    CTransform host = Place(10, 10, 0, 0.0f);
    host.scale = {0.0f, 2.0f};
    CTransform t = Place(30, 50, 0, 0.6f);
    t.scale = {3.0f, 4.0f};
    // Division is skipped axis by axis where the host holds 0: x keeps its scale of 3 and the
    // plain distance 30 - 10 = 20, while y gives 4 / 2 = 2 and (50 - 10) / 2 = 20. The opacity
    // stays 0.6 for the same reason.
    t.MakeRelative(host);
    EXPECT_EQ(t.opacity, 0.6f);
    EXPECT_EQ(t.scale.x, 3.0f);
    EXPECT_EQ(t.scale.y, 2.0f);
    EXPECT_EQ(t.position.x, 20.0f);
    EXPECT_EQ(t.position.y, 20.0f);
}

TEST(TransformTest, ToLocalInvertsTheForwardMap) {
    CTransform t = Place(50, -20);
    t.SetAngle(0.9f);
    t.scale = {2.0f, 0.5f};
    // The difference to its own position is exactly zero, so turning and unscaling it leaves zero
    // and no tolerance is needed.
    const TPoint<float> own = t.ToLocal(t.position);
    EXPECT_EQ(own.x, 0.0f);
    EXPECT_EQ(own.y, 0.0f);
    // Forward map of the local point (3, -4).
    const float u = t.scale.x * 3.0f;
    // Scale comes before rotation, giving (6, -2) here. With unequal scales the order matters, and
    // ToLocal has to undo the steps in reverse.
    const float v = t.scale.y * -4.0f;
    const TPoint<float> world{t.position.x + t.cosine * u - t.sine * v, t.position.y + t.sine * u + t.cosine * v};
    const TPoint<float> local = t.ToLocal(world);
    EXPECT_NEAR(local.x, 3.0f, 1e-4f);
    EXPECT_NEAR(local.y, -4.0f, 1e-4f);
}

// Players that an element would hold; any of them may be absent.
class CProperties : public TRefCountImpl<IPropertiesTransform> {
public:
    bool QueryInterface(const int& id, void** out) override { return TInterfaceTable<>::Answer(this, id, out); }
    OffsetPlayer* GetOffset() override { return hasOffset ? &offset : nullptr; }
    const OffsetPlayer* GetOffset() const override { return hasOffset ? &offset : nullptr; }
    HotspotPlayer* GetHotspot() override { return &hotspot; }
    const HotspotPlayer* GetHotspot() const override { return &hotspot; }
    // Always absent, so each FromProperties call below also has to cope with a null player.
    SkewPlayer* GetSkew() override { return nullptr; }
    const SkewPlayer* GetSkew() const override { return nullptr; }
    LayerPlayer* GetLayer() override { return &layer; }
    const LayerPlayer* GetLayer() const override { return &layer; }
    OpacityPlayer* GetOpacity() override { return &opacity; }
    const OpacityPlayer* GetOpacity() const override { return &opacity; }
    RotationPlayer* GetRotation() override { return &rotation; }
    const RotationPlayer* GetRotation() const override { return &rotation; }
    ZoomPlayer* GetZoom() override { return hasZoom ? &zoom : nullptr; }
    const ZoomPlayer* GetZoom() const override { return hasZoom ? &zoom : nullptr; }

    bool hasOffset = true;
    bool hasZoom = true;
    OffsetPlayer offset;
    HotspotPlayer hotspot;
    LayerPlayer layer;
    OpacityPlayer opacity;
    RotationPlayer rotation;
    ZoomPlayer zoom;
};

TEST(TransformTest, FromPropertiesCopiesValuesAndCollectsChanges) {
    CProperties properties;
    properties.offset.key.value = {4, 5};
    properties.offset.changed = true;
    // The hot spot is changed and far from the offset, yet neither its value nor a bit for it may
    // show up in the result.
    properties.hotspot.key.value = {99, 99};
    properties.hotspot.changed = true;
    properties.layer.key.value = 6;
    properties.opacity.key.value = 0.5f;
    properties.rotation.key.value = 0.25f;
    properties.rotation.changed = true;
    // Zoom has a value but no changed flag: the scale must be copied while its bit stays out of
    // the mask.
    properties.zoom.key.value = {2, 3};

    CTransform t;
    // Stale bits that must be replaced; merging the new ones into them would fail the comparison.
    t.changeMask = 0xFF;
    t.FromProperties(properties);
    CTransform expect = Place(4, 5, 6, 0.5f);
    expect.SetAngle(0.25f);
    expect.scale = {2, 3};
    expect.changeMask = CTransform::kChangePosition | CTransform::kChangeRotation;
    ExpectSame(t, expect);

    // Absent players leave their fields; values are copied whether changed or not.
    properties.hasOffset = false;
    properties.hasZoom = false;
    // The player still holds this value and its changed flag, but GetOffset now answers null, so
    // the position stays (4, 5) and no position bit is set.
    properties.offset.key.value = {-1, -1};
    properties.layer.key.value = 7;
    properties.layer.changed = true;
    properties.rotation.changed = false;
    t.FromProperties(properties);
    expect.layer = 7;
    expect.changeMask = CTransform::kChangeLayer;
    ExpectSame(t, expect);
}

}  // namespace
}  // namespace QX
