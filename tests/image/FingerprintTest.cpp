// The configuration's fingerprint: over what the unit holds, so any value the unit keeps
// changes it and a text the unit stores alike does not.
#include "image/Fingerprint.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace rtw {
namespace {

TEST(Fingerprint, ReadsAsTwoGroupsOfHexDigits) {
    EXPECT_EQ(image::fingerprintText(0xA1B2C3D4U), "A1B2-C3D4");
    EXPECT_EQ(image::fingerprintText(0x0000000FU), "0000-000F");
}

TEST(Fingerprint, EveryValueTheUnitKeepsChangesItAndNothingElse) {
    struct Change {
        const char* field;
        const char* value;
    };
    // Each kind of block: a phone entry (and the counts), an SMS text, a code, each codec
    // of the settings block, a hidden value.
    const Change changes[] = {
        {"editTCV1_1", "0301"},   {"editPOV2_64", ""}, {"memoSMSVYP2", "aus"},
        {"MemoDTMFZAP1", "4711"}, {"spinCAS", "13"},   {"spinDELAY1", "2"},
        {"spinINTERVAL", "1"},    {"spinKREDIT", "3"}, {"memoSMSNV1", "x"},
    };
    config::DeviceConfig base;
    for (int k = 1; k <= 64; ++k) {
        base.setText("editPOV2_" + std::to_string(k), "0" + std::to_string(k));
    }
    base.setText("spinCAS", "12");
    const std::optional<std::uint32_t> baseFingerprint = image::configFingerprint(base);
    ASSERT_TRUE(baseFingerprint.has_value());
    std::set<std::uint32_t> seen{*baseFingerprint};
    for (const Change& c : changes) {
        SCOPED_TRACE(c.field);
        config::DeviceConfig changed(base);
        changed.setText(c.field, c.value);
        const std::optional<std::uint32_t> fingerprint = image::configFingerprint(changed);
        ASSERT_TRUE(fingerprint.has_value());
        EXPECT_TRUE(seen.insert(*fingerprint).second);
    }
    config::DeviceConfig nc(base);
    nc.setSelected("rbVST2_2", true);
    EXPECT_TRUE(seen.insert(*image::configFingerprint(nc)).second);

    // The unit stores "012" as it stores "12".
    config::DeviceConfig padded(base);
    padded.setText("spinCAS", "012");
    EXPECT_EQ(image::configFingerprint(padded), baseFingerprint);

    // What cannot be sent is never on a unit: it has none.
    config::DeviceConfig invalid(base);
    invalid.setText("spinCAS", "24");
    EXPECT_EQ(image::configFingerprint(invalid), std::nullopt);
    EXPECT_EQ(image::fingerprintTextOf(invalid), "");
}

} // namespace
} // namespace rtw
