// Applies arbitrary received blocks, 18 input bytes each (address high, address low, 16
// data bytes), to one configuration with one SMS assembly, as a Read would. After every
// block the phone lists keep their invariants, only the block's own SMS area is assembled,
// and no field outside what the block's address names has changed; at the end no field
// outside what the blocks' addresses name has left its default. The per-block checks cost a
// hundred times what applying does, so they run on one input in kSampleEvery, which, where
// the result can be sent, is also encoded to blocks that must give it back.
#include "FuzzSupport.h"
#include "config/DeviceConfig.h"
#include "config/Validation.h"
#include "image/ConfigImage.h"
#include "image/MemoryMap.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace rtw;

void check(bool ok, const char* what, std::uint16_t address) {
    if (!ok) {
        std::fprintf(stderr, "after block at %u: %s\n", static_cast<unsigned>(address), what);
        std::abort();
    }
}

void checkLists(const rtw::config::DeviceConfig& c, std::uint16_t address) {
    for (int l = 0; l < rtw::config::kListCount; ++l) {
        const auto list = static_cast<rtw::config::ListId>(l);
        const rtw::config::FieldId first = entryField(list, 1);
        check(c.isEnabled(first), "entry 1 disabled", address);
        for (int k = 1; k < rtw::config::listSize(list); ++k) {
            const auto next = static_cast<rtw::config::FieldId>(first + k);
            check(c.isEnabled(next) == !c.text(static_cast<rtw::config::FieldId>(next - 1)).empty(),
                  "enabled state does not follow the previous entry", address);
            check(c.isEnabled(next) || c.text(next).empty(), "disabled entry holds text", address);
        }
    }
    for (int input = 1; input <= 2; ++input) {
        check(!(c.isSelected(rtw::config::field::rbVST(input, rtw::config::field::Contact::NO)) &&
                c.isSelected(rtw::config::field::rbVST(input, rtw::config::field::Contact::NC))),
              "both choices selected", address);
    }
}

// A block changes the assembly of its own SMS area only, and nothing outside the areas.
void checkAssembly(const rtw::image::SmsAssembly& before, const rtw::image::SmsAssembly& after, std::uint16_t address) {
    std::optional<std::size_t> own;
    std::size_t area = 0;
    for (const rtw::image::SmsGroup& group : rtw::image::kSmsGroups) {
        for (std::size_t t = 0; t < group.texts.size(); ++t, ++area) {
            const std::size_t first = group.base + t * wire::kSmsAreaStride;
            if (address >= first && address < first + wire::kSmsAreaSize) {
                own = area;
            }
        }
    }
    for (std::size_t a = 0; a < rtw::image::kSmsAreaCount; ++a) {
        check(a == own || before.areas[a] == after.areas[a],
              "the assembly of another SMS area changed", address);
    }
}

// Whether a block at this address may change the field, worked out from the map's rows
// rather than from the code under test.
bool mayChange(std::uint16_t address, const rtw::config::FieldInfo& f) {
    if (address < wire::kDtmfZap1) {
        std::size_t list = 0;
        while (list + 1 < rtw::image::kListPlacements.size() && address >= rtw::image::kListPlacements[list + 1].base) {
            ++list;
        }
        return f.list && *f.list == rtw::image::kListPlacements[list].list;
    }
    for (const rtw::image::DtmfPlacement& p : rtw::image::kDtmfPlacements) {
        if (p.address == address) {
            return f.id == p.field;
        }
    }
    if (address == wire::kSettingsBlock) {
        return f.kind == rtw::config::FieldKind::Number || f.kind == rtw::config::FieldKind::Choice;
    }
    if (address >= wire::kSmsBase && address < wire::kMemorySize) {
        // Only the text of the block's own area.
        const rtw::image::SmsGroup* group = &rtw::image::kSmsGroups.front();
        for (const rtw::image::SmsGroup& g : rtw::image::kSmsGroups) {
            if (address >= g.base) {
                group = &g;
            }
        }
        return f.id == group->texts[(address - group->base) / wire::kSmsAreaStride];
    }
    return false;
}

constexpr std::size_t kFieldCount = 207;
using FieldSet = std::bitset<kFieldCount>;
constexpr std::size_t kSampleEvery = 256;

// The fields each address may change, worked out once; addresses from 4096 on change none.
const FieldSet& fieldsOf(std::uint16_t address) {
    static const std::vector<FieldSet> table = [] {
        check(rtw::config::allFields().size() == kFieldCount, "the field table changed size", 0);
        std::vector<FieldSet> t(wire::kMemorySize);
        for (std::size_t a = 0; a < t.size(); ++a) {
            for (const rtw::config::FieldInfo& f : rtw::config::allFields()) {
                t[a][f.id] = mayChange(static_cast<std::uint16_t>(a), f);
            }
        }
        return t;
    }();
    static const FieldSet none;
    return address < table.size() ? table[address] : none;
}

bool sameField(const rtw::config::DeviceConfig& a, const rtw::config::DeviceConfig& b, const rtw::config::FieldInfo& f) {
    return f.kind == rtw::config::FieldKind::Choice ? a.isSelected(f.id) == b.isSelected(f.id)
                                       : a.text(f.id) == b.text(f.id);
}

void checkUntouched(const rtw::config::DeviceConfig& before, const rtw::config::DeviceConfig& after, std::uint16_t address) {
    for (const rtw::config::FieldInfo& f : rtw::config::allFields()) {
        check(sameField(before, after, f) || fieldsOf(address)[f.id],
              "a field outside the block's address changed", address);
    }
}

void checkRoundTrip(const rtw::config::DeviceConfig& c) {
    if (!rtw::config::validateForSend(c).empty()) {
        return;
    }
    rtw::config::DeviceConfig back;
    rtw::image::SmsAssembly sms;
    for (const rtw::image::ImageBlock& block : rtw::image::EncodeImage(c)) {
        ApplyImageBlock(back, block, sms);
    }
    check(back.sameValues(c), "encoded configuration does not read back", 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const rtw::config::DeviceConfig defaults;
    const bool sampled =
        rtw::fuzzing::hashOf({reinterpret_cast<const char*>(data), size}) % kSampleEvery == 0;
    rtw::config::DeviceConfig config;
    rtw::image::SmsAssembly sms;
    FieldSet named;
    for (std::size_t at = 0; at + wire::kFrameSize <= size; at += wire::kFrameSize) {
        const rtw::image::ImageBlock block = rtw::image::decodeFrame(
            std::span<const std::uint8_t, wire::kFrameSize>(data + at, wire::kFrameSize));
        if (sampled) {
            const rtw::config::DeviceConfig before(config);
            const rtw::image::SmsAssembly smsBefore = sms;
            rtw::image::ApplyImageBlock(config, block, sms);
            checkLists(config, block.address);
            checkAssembly(smsBefore, sms, block.address);
            checkUntouched(before, config, block.address);
        } else {
            rtw::image::ApplyImageBlock(config, block, sms);
        }
        named |= fieldsOf(block.address);
    }
    checkLists(config, 0);
    for (const rtw::config::FieldInfo& f : rtw::config::allFields()) {
        check(named[f.id] || sameField(defaults, config, f),
              "a field no block's address names changed", 0);
    }
    if (sampled) {
        checkRoundTrip(config);
    }
    return 0;
}
