// The emulated unit's memory file: the bytes of a file are a memory exactly when they are
// 4096. Whatever those bytes (shorter inputs padded with zeros), applying the memory's 256
// blocks in order keeps the phone lists whole; one input in kReadEvery (of those, as it
// needs the blocks applied) has the unit serve the memory to a Read (the in-process backend
// on a fake clock), which must succeed with that same configuration, and one in kFileEvery
// goes through a real file and must come back byte for byte. Applying 256 blocks costs
// fifty times the rest, so it runs on one input in kApplyEvery; apply_blocks_fuzz applies
// arbitrary blocks on every input.
#include "FuzzSupport.h"
#include "config/DeviceConfig.h"
#include "image/ConfigImage.h"
#include "protocol/Transfers.h"
#include "sim/Clock.h"
#include "sim/EmulatedBackend.h"
#include "sim/EmulatedUnit.h"
#include "sim/MemoryFile.h"
#include "support/TransferFakes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using namespace rtw;

constexpr std::size_t kApplyEvery = 8;
constexpr std::size_t kReadEvery = 64;
static_assert(kReadEvery % kApplyEvery == 0, "a Read needs the blocks applied");
constexpr std::size_t kFileEvery = 1024;

using fuzzing::check;

const std::string& scratchFile() {
    static const std::string path = [] {
        char name[] = "/tmp/memory_file_fuzz_XXXXXX";
        const int fd = ::mkstemp(name);
        check(fd >= 0, "no scratch file");
        ::close(fd);
        std::atexit([] { ::unlink(scratchFile().c_str()); });
        return std::string(name);
    }();
    return path;
}

void checkThroughFile(const sim::MemoryBytes& memory) {
    sim::writeMemoryFile(scratchFile(), memory);
    check(sim::readMemoryFile(scratchFile()) == memory, "the memory file does not read back");
}

void checkRead(const sim::MemoryBytes& memory, const rtw::config::DeviceConfig& expected) {
    sim::FakeClock clock;
    sim::EmulatedUnit unit;
    unit.loadMemory(memory);
    sim::EmulatedBackend backend(unit, clock);
    rtw::link::DeviceLink link(backend);
    test::TransferSurroundings around(link, clock);
    rtw::config::DeviceConfig config;
    check(rtw::protocol::btnReadClick(around.context, config) ==
              rtw::protocol::TransferResult::Done,
          "the unit's memory did not read");
    check(expected.sameValues(config), "the Read gave other values than the memory holds");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto parsed = sim::memoryFromBytes(input);
    check(parsed.has_value() == (size == wire::kMemorySize), "a memory of the wrong size");

    sim::MemoryBytes memory{};
    std::copy_n(data, std::min(size, memory.size()), memory.begin());
    check(!parsed || *parsed == memory, "the memory is not the file's bytes");

    const std::uint32_t hash = fuzzing::hashOf(input);
    if (hash % kFileEvery == 0) {
        checkThroughFile(memory);
    }
    if (hash % kApplyEvery != 0) {
        return 0;
    }

    rtw::config::DeviceConfig expected;
    rtw::image::SmsAssembly sms;
    for (std::size_t address = 0; address < memory.size(); address += wire::kBlockSize) {
        rtw::image::ImageBlock block;
        block.address = static_cast<std::uint16_t>(address);
        std::copy_n(memory.begin() + static_cast<std::ptrdiff_t>(address), wire::kBlockSize,
                    block.data.begin());
        rtw::image::ApplyImageBlock(expected, block, sms);
    }
    for (int l = 0; l < rtw::config::kListCount; ++l) {
        const auto list = static_cast<rtw::config::ListId>(l);
        for (int k = 1; k < rtw::config::listSize(list); ++k) {
            check(!expected.text(rtw::config::entryField(list, k)).empty() ||
                      expected.text(entryField(list, k + 1)).empty(),
                  "a phone list with a gap");
        }
    }

    if (hash % kReadEvery == 0) {
        checkRead(memory, expected);
    }
    return 0;
}
